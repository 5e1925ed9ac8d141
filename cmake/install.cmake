# What `cmake --install` puts in place: the two programs, their manual pages (compressed, as
# man finds them), the desktop entry, and the README with the licence and the example game.
include(GNUInstallDirs)

install(TARGETS kelvaro kelvaro-mkplanetxy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

find_program(KELVARO_GZIP gzip REQUIRED)
set(KELVARO_MAN_PAGES kelvaro.1 kelvaro-mkplanetxy.1)
set(KELVARO_COMPRESSED_MAN_PAGES)
foreach(page IN LISTS KELVARO_MAN_PAGES)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  # -n: no name or time stamp inside, so the same page always gives the same bytes.
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}
    COMMAND ${KELVARO_GZIP} -9nf ${CMAKE_BINARY_DIR}/man/${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND KELVARO_COMPRESSED_MAN_PAGES ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${KELVARO_COMPRESSED_MAN_PAGES})
install(FILES ${KELVARO_COMPRESSED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# Desktop menus list Kelvaro under games, started in a terminal.
install(FILES ${CMAKE_SOURCE_DIR}/kelvaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
