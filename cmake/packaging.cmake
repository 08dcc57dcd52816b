# Installing the program (cmake --install build --prefix PREFIX) and its Debian package (cpack -G
# DEB): the two programs, the screen files, the manual pages and the package's documents.
include(GNUInstallDirs)

# The program finds its screen files from where it lies, so any prefix or unpacked package works.
set(mxv_screens_dir ${CMAKE_INSTALL_DATADIR}/mxvar/screens)
file(RELATIVE_PATH mxv_screens_from_bin /root/${CMAKE_INSTALL_BINDIR} /root/${mxv_screens_dir})
target_compile_definitions(mxvar PRIVATE MXV_VERSION="${PROJECT_VERSION}"
                                         MXV_SCREENS_FROM_BIN="${mxv_screens_from_bin}")
target_compile_definitions(mxvfile PRIVATE MXV_VERSION="${PROJECT_VERSION}")

# Manual pages and the changelog are installed compressed, as Debian keeps them.
set(mxv_doc_build ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${mxv_doc_build}/changelog @ONLY)
set(mxv_compressed)
foreach(source man/mxvar.1 man/mxvfile.1 ${mxv_doc_build}/changelog)
  get_filename_component(name ${source} NAME)
  get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
  add_custom_command(
    OUTPUT ${mxv_doc_build}/${name}.gz
    COMMAND gzip -9 -n -c ${source} > ${mxv_doc_build}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND mxv_compressed ${mxv_doc_build}/${name}.gz)
endforeach()
add_custom_target(mxv_documents ALL DEPENDS ${mxv_compressed})
# Built with either program, so that a build of only the programs (scripts/run.sh) installs.
add_dependencies(mxvar mxv_documents)
add_dependencies(mxvfile mxv_documents)

install(TARGETS mxvar mxvfile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/screens/ DESTINATION ${mxv_screens_dir}
        FILES_MATCHING PATTERN "*.SCR" PATTERN CMakeFiles EXCLUDE)
install(FILES ${mxv_doc_build}/mxvar.1.gz ${mxv_doc_build}/mxvfile.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${mxv_doc_build}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mxvar)
set(CPACK_PACKAGE_VENDOR "MXV Accounts Receivable")
set(CPACK_PACKAGE_CONTACT "MXV Accounts Receivable <mxvar@mxvar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven accounts receivable for small businesses")
set(CPACK_PACKAGE_DESCRIPTION
    "MXV Accounts Receivable keeps a small business's customer accounts, aged in
30, 60 and 90-day amounts. Charges and payments are typed in, listed and
posted; once a month it charges interest on overdue accounts, prints the
period reports, statements, mailing labels and a sales-tax summary, and
closes the period. It runs on an 80 x 25 colour terminal and is driven
entirely from the keyboard.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Every shared library the programs are linked with becomes a dependency, whatever is added later.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font every PDF embeds is read from this package at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
