# Run by cpack once it has staged the package's files, before it packs them: what Debian's
# helpers do to a package's files. The manual page is compressed, the changelog added
# compressed and lintian's overrides added, by gzip -9n (no name or time in the header, so the same files make the same
# package); the programs, already stripped, lose the sections nothing reads at run time.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT CPACK_KELDORA_GZIP)
  message(FATAL_ERROR "keldora: the Debian package needs gzip")
endif()

function(compress file)
  execute_process(COMMAND ${CPACK_KELDORA_GZIP} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

compress("${root}/${CPACK_KELDORA_MAN_PAGE}")
file(COPY_FILE "${CPACK_KELDORA_CHANGELOG}" "${root}/${CPACK_KELDORA_DOCDIR}/changelog")
compress("${root}/${CPACK_KELDORA_DOCDIR}/changelog")
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_KELDORA_LINTIAN_OVERRIDES}" "${root}/share/lintian/overrides/keldora")
foreach(program ${CPACK_KELDORA_PROGRAMS})
  execute_process(COMMAND ${CPACK_KELDORA_OBJCOPY} --remove-section=.comment --remove-section=.note
    "${root}/${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
