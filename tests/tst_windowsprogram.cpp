// What the Windows program tells Windows of itself before it starts (its
// application manifest), and that its window has the toolkit's native
// Windows style: a static Qt links only the styles it is told to, and
// without the native one every window falls back to Fusion.
#include "tform1.h"

#include <QDir>
#include <QStyle>
#include <QXmlStreamReader>
#include <QtTest>

#include <windows.h>

class TestWindowsProgram : public QObject
{
    Q_OBJECT

private slots:
    void manifest_data();
    void manifest();
    void nativeStyle();
};

namespace {

// The program's manifest as Windows reads it: resource 1 of type RT_MANIFEST.
QByteArray programManifest()
{
    // Windows' loader wants its own separators.
    const QString path =
        QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QStringLiteral(ZIFFERWERK_EXECUTABLE)));
    HMODULE program = LoadLibraryExW(reinterpret_cast<LPCWSTR>(path.utf16()), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (program == nullptr) {
        return {};
    }
    QByteArray manifest;
    if (HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        manifest = QByteArray(static_cast<const char *>(LockResource(LoadResource(program, found))),
                              static_cast<qsizetype>(SizeofResource(program, found)));
    }
    FreeLibrary(program);
    return manifest;
}

// Every value the manifest gives an element: an attribute's, or with no
// attribute named, the element's text.
QStringList valuesOf(const QByteArray &manifest, const QString &element, const QString &attribute)
{
    QStringList values;
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            values << (attribute.isEmpty() ? reader.readElementText()
                                           : reader.attributes().value(attribute).toString());
        }
    }
    return reader.hasError() ? QStringList{reader.errorString()} : values;
}

} // namespace

void TestWindowsProgram::manifest_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Windows 10 and 11") << "supportedOS"
                                       << "Id"
                                       << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
    QTest::newRow("per-monitor DPI awareness v2") << "dpiAwareness"
                                                  << ""
                                                  << "PerMonitorV2";
    QTest::newRow("per-monitor DPI awareness, older Windows") << "dpiAware"
                                                              << ""
                                                              << "true/pm";
    QTest::newRow("rights of whoever starts it") << "requestedExecutionLevel"
                                                 << "level"
                                                 << "asInvoker";
    QTest::newRow("common controls v6") << "assemblyIdentity"
                                        << "name"
                                        << "Microsoft.Windows.Common-Controls";
    QTest::newRow("common controls version") << "assemblyIdentity"
                                             << "version"
                                             << "6.0.0.0";
}

void TestWindowsProgram::manifest()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);

    const QByteArray manifest = programManifest();
    QVERIFY2(!manifest.isEmpty(), "the program has no application manifest");
    const QStringList values = valuesOf(manifest, element, attribute);
    QVERIFY2(values.contains(expected), qPrintable(values.join(QStringLiteral(", "))));
}

// On Windows' own platform, as a user starts the program.
void TestWindowsProgram::nativeStyle()
{
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.style()->name(), QStringLiteral("windowsvista"));
}

QTEST_MAIN(TestWindowsProgram)
#include "tst_windowsprogram.moc"
