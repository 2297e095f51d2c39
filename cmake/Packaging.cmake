# The Debian package, made by CPack from an install of the package build
# (scripts/package: the release build with the distribution's hardening
# flags). It installs under /usr, with the licence and the changelog in
# /usr/share/doc/kavrinstredit as Debian's policy asks.
set(CPACK_PACKAGE_NAME kavrinstredit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KavrinStrEdit developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the game's string files (.str)")
set(CPACK_PACKAGE_DESCRIPTION [[
KavrinStrEdit opens the game's string file (.str), shows one string at a
time with its Array ID and String Index, and lets you change texts, insert,
append and remove strings, and save the table back in the format the game
reads. Files are saved safely: the file on disk holds either its old or its
new bytes.

The package also holds kavrinstr, a command-line tool on the same code that
lists, shows, checks and edits string files from scripts.]])
set(CPACK_PACKAGE_CONTACT "The KavrinStrEdit developers <kavrinstredit@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KAVRIN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time rather than link: the desktop's
# caches for the MIME type and the menu are refreshed by the triggers of
# these packages; bash-completion loads the completion; Qt's own buttons
# and dialogs speak the user's language with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, hunspell-en-us, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# Installed with every install, so that a package holds them.
set(KAVRIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kavrinstredit)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/packaging/changelog
  OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${KAVRIN_DOC_DIR})
# Why the two tags lintian gives the package are not faults of the package.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME kavrinstredit)

include(CPack)
