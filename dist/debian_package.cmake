# `make package`: the installed tree as a Debian package,
# build/pomrin_VERSION_ARCH.deb, with the papers Debian asks of every
# package (copyright, changelog, manual page).
foreach(paper changelog pomrin.6)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${paper}.gz
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/dist/${paper} > ${CMAKE_BINARY_DIR}/${paper}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/${paper} VERBATIM)
endforeach()
add_custom_target(pomrin_papers ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/pomrin.6.gz)
install(FILES dist/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/pomrin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomrin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Pomrin Academy developers <pomrin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "joke school-life dating simulation in Japanese")
set(CPACK_PACKAGE_DESCRIPTION "\
Spend 24 weeks at Pomrin Academy (ポムリン学園): train seven abilities on
weekdays, pick a leisure activity each weekend, take part in the events each
month brings and date three partners. The second-year chapter adds a point
count, two items, four minigames and a light novel won in a prize draw.
All text is Japanese; nothing is saved between runs.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/pomrin/gakuen)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's faces: Gothic for captions, Mincho for the title.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
