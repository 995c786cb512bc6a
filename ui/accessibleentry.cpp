/*
 * Stands between Qt's accessibility layer and a QLineEdit. Once install() has registered the
 * factory, Qt gets an AccessibleEntry for a line edit, and interface_cast() hands out its text and
 * editing interfaces. The object keeps no text, cursor or selection of its own: each answer is
 * read from the widget and each change written to it. Queries by offset first resolve the special
 * offsets, and the ones for the text before and after end in textAtOffset().
 */
#include "accessibleentry.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

QAccessibleInterface *accessibleEntry(const QString &className, QObject *object)
{
    // Qt also tries the names of an object's base classes, so a subclass of QLineEdit arrives here
    // under this name too.
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        return new AccessibleEntry(static_cast<QLineEdit *>(object));
    }
    // Null tells Qt to go on to other factories.
    return nullptr;
}

// No text at all, where nothing is before or after the offset.
QString nothing(int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    return {};
}

} // namespace

AccessibleEntry::AccessibleEntry(QLineEdit *entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

void AccessibleEntry::install()
{
    // The initialiser of a static local runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleEntry);
        return true;
    }();
    (void)installed;
}

QLineEdit *AccessibleEntry::entry() const
{
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleEntry::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value) {
        return entry()->text();
    }
    return QAccessibleWidget::text(kind);
}

void AccessibleEntry::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value) {
        entry()->setText(text);
    } else {
        QAccessibleWidget::setText(kind, text);
    }
}

QAccessible::State AccessibleEntry::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.readOnly = entry()->isReadOnly();
    return state;
}

void *AccessibleEntry::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base at its own address within the object. The cast to the
    // exact base must come before the conversion to void *, or the caller would use the wrong
    // function table.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleEntry::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, numbered 0. With "11" selected in the middle of
    // "2111" the offsets are 1 and 3; without a selection both stay 0.
    if (selectionIndex == 0 && entry()->hasSelectedText()) {
        *startOffset = entry()->selectionStart();
        *endOffset = entry()->selectionEnd();
    }
}

int AccessibleEntry::selectionCount() const
{
    return entry()->hasSelectedText() ? 1 : 0;
}

void AccessibleEntry::addSelection(int startOffset, int endOffset)
{
    // Replaces whatever was selected before, since there is just the one selection.
    setSelection(0, startOffset, endOffset);
}

void AccessibleEntry::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        entry()->deselect();
    }
}

void AccessibleEntry::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // QLineEdit wants a length, not an end: offsets 1 and 3 become start 1, length 2.
        entry()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleEntry::cursorPosition() const
{
    return entry()->cursorPosition();
}

void AccessibleEntry::setCursorPosition(int position)
{
    entry()->setCursorPosition(position);
}

QString AccessibleEntry::text(int startOffset, int endOffset) const
{
    // Without this check, offsets 3 and 2 would ask mid() for length -1, which means everything up
    // to the end.
    if (startOffset > endOffset) {
        return {};
    }
    return entry()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleEntry::offsetAsked(int offset) const
{
    if (offset == -2) {
        return cursorPosition();
    }
    if (offset == -1) {
        return characterCount();
    }
    // Other negative offsets pass through unchanged, for the callers to refuse.
    return offset;
}

QString AccessibleEntry::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    QString whole = entry()->text();
    offset = offsetAsked(offset);
    // An offset equal to the length is valid: it is the cursor's place behind the last character.
    // In "2111", offset 4 still yields the whole line, but no character.
    if (whole.isEmpty() || offset < 0 || offset > whole.size()) {
        return nothing(startOffset, endOffset);
    }
    if (boundaryType == QAccessible::CharBoundary) {
        if (offset == whole.size()) {
            return nothing(startOffset, endOffset);
        }
        *startOffset = offset;
        *endOffset = offset + 1;
        return whole.mid(offset, 1);
    }
    *startOffset = 0;
    *endOffset = int(whole.size());
    // Word, sentence, line and every other boundary except the character get the whole text.
    return whole;
}

QString AccessibleEntry::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    offset = offsetAsked(offset);
    // Other boundaries have nothing before them, as the whole text is a single unit. For
    // characters in "2111", offset 4 gives the last "1" with the range 3 to 4.
    if (boundaryType != QAccessible::CharBoundary || offset < 1 || offset > characterCount()) {
        return nothing(startOffset, endOffset);
    }
    // The offset is at least 0 here, so resolving it a second time cannot mistake it for -1 or -2.
    return textAtOffset(offset - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleEntry::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    offset = offsetAsked(offset);
    // The last character has no successor: in "2111", offset 2 gives the character at 3, while
    // offset 3 gives nothing.
    if (boundaryType != QAccessible::CharBoundary || offset < 0 || offset + 1 >= characterCount()) {
        return nothing(startOffset, endOffset);
    }
    return textAtOffset(offset + 1, boundaryType, startOffset, endOffset);
}

int AccessibleEntry::characterCount() const
{
    return int(entry()->text().size());
}

// Where the character is drawn, on the screen: the text starts at the
// contents' left edge, a frame's margin in, as the line edit draws it.
QRect AccessibleEntry::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(entry());
    // The style insets the contents by this width, which initFrom() does not fill in.
    option.lineWidth =
        entry()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, entry());
    const QRect contents =
        entry()->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry()) -
        entry()->textMargins();
    constexpr int textMargin = 2; // the line edit's own, between frame and text
    const QFontMetrics metrics(entry()->font());
    // The width of the text before the offset gives the left edge. Vertically the line is centred:
    // contents 17 high from top 2, with a font 13 high, put it at 2 + 2 = 4.
    const QRect drawn(contents.left() + textMargin + metrics.horizontalAdvance(text(0, offset)),
                      contents.top() + (contents.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(character), metrics.height());
    return {entry()->mapToGlobal(drawn.topLeft()), drawn.size()};
}

int AccessibleEntry::offsetAtPoint(const QPoint &point) const
{
    // The point comes in screen coordinates; one to the right of the text yields the text's
    // length.
    return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
}

void AccessibleEntry::scrollToSubstring(int startIndex, int endIndex)
{
    entry()->setCursorPosition(endIndex);
    // Set last, so the cursor ends up at the start of the range; any selection is lost.
    entry()->setCursorPosition(startIndex);
}

QString AccessibleEntry::attributes(int offset, int *startOffset, int *endOffset) const
{
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, but over the full range: 0 to 4 for "2111".
    return {};
}

void AccessibleEntry::deleteText(int startOffset, int endOffset)
{
    // The edit is made on a copy and set as a whole, so the line edit drops its selection and undo
    // history and puts the cursor at the end. The two methods below work the same way.
    entry()->setText(entry()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleEntry::insertText(int offset, const QString &text)
{
    // An offset beyond the end makes QString fill the gap with spaces.
    entry()->setText(entry()->text().insert(offset, text));
}

void AccessibleEntry::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Replacing 1 to 3 of "2111" with "9" removes two characters and leaves "291".
    entry()->setText(entry()->text().replace(startOffset, endOffset - startOffset, text));
}
