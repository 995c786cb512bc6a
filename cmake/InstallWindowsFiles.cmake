# The Windows program installs into one folder: the executable with its help
# page beside it, where "Hilfe" looks when the program is started there, and
# the licence. From that folder CPack makes a zip (unpack and start) and an
# installer (NSIS; German; Start-menu shortcut; an uninstaller in the
# system's list of programs; "/S" for a silent installation).
install(TARGETS zifferwerk RUNTIME DESTINATION .)
install(FILES ${ZIFFERWERK_HELP_PAGE} DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zifferwerk)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zifferwerk)
set(CPACK_NSIS_PACKAGE_NAME Zifferwerk)
set(CPACK_NSIS_DISPLAY_NAME Zifferwerk)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/zifferwerk.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/zifferwerk.ico)
# For the installer's script (CPack hands on every CPACK_ variable).
set(CPACK_ZIFFERWERK_PUBLISHER "Die Entwickler von Zifferwerk")
set(CPACK_ZIFFERWERK_PROGRAM Zifferwerk.exe)
# The installer's script is the project's own: German only, and no pages
# the program does not need.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
# The file names: zifferwerk-VERSION-win64.zip and ...-win64-setup.exe.
set(CPACK_PACKAGE_FILE_NAME zifferwerk-${PROJECT_VERSION}-win64)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/CPackFileNames.cmake)
