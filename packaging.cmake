# The Debian package: `cpack -G DEB` in the build folder, after the build. It installs under /usr
# whatever prefix the build was configured for, since the program finds its data from its own
# place; cpack refuses a build that could not work there.
set(KELDORA_PACKAGE_MAINTAINER "Keldora developers <keldora@example.invalid>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME keldora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Yovanine")
set(CPACK_PACKAGE_CONTACT ${KELDORA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference guide on stainless steels for the terminal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries are found by dpkg-shlibdeps; what the program opens by name is declared here.
# CLI11 (libcli11-dev) and nlohmann/json (nlohmann-json3-dev) are needed only to build: they
# are headers only, so the package depends on neither.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# lp, for KELDORA_PRINTER='|lp'.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
# The summary is the Description's first line, this the text below it.
set(CPACK_PACKAGE_DESCRIPTION
  "Keldora is a full-screen, menu-driven reference on stainless steels for an
80x25 text terminal. It shows some fifty reference documents in a pager
(welding, soldering and brazing, ASTM and AMS specifications, machining,
corrosion, heat treating, forms and finishes), the typical properties,
composition and welding filler metal of 27 classic AISI grades and 19
modern ones (duplex, super-austenitic, PH and stabilized ferritic) with
their UNS and EN numbers on a data sheet, in US or SI units, tables
comparing the alloys (nominal composition, scaling temperature,
categories), weight tables and calculators for plate, rod, wire, sheet and
pipe, and prints any of them to a file, a printer, a print command or PDF
files.")

# The copyright file in Debian's machine-readable form, installed with every installation; the
# Debian changelog, added to the package only.
set(keldora_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/keldora)
configure_file(packaging/copyright.in packaging/copyright @ONLY)
configure_file(packaging/changelog.in packaging/changelog @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright DESTINATION ${keldora_docdir})

# Why a package of this build would not work under /usr; empty when it would.
set(refusal "")
foreach(dir BINDIR LIBEXECDIR DATAROOTDIR DATADIR MANDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    string(APPEND refusal " CMAKE_INSTALL_${dir} is absolute (${CMAKE_INSTALL_${dir}}): configure without it.")
  endif()
endforeach()
if(KELDORA_SANITIZE OR KELDORA_FUZZ)
  string(APPEND refusal " The build is instrumented for sanitizers or fuzzing: configure without it.")
endif()

find_program(KELDORA_GZIP gzip)
set(CPACK_KELDORA_REFUSAL "${refusal}")
set(CPACK_KELDORA_GZIP "${KELDORA_GZIP}")
set(CPACK_KELDORA_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_KELDORA_CHANGELOG "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog")
set(CPACK_KELDORA_LINTIAN_OVERRIDES "${CMAKE_CURRENT_SOURCE_DIR}/packaging/lintian-overrides")
set(CPACK_KELDORA_MAN_PAGE "${CMAKE_INSTALL_MANDIR}/man1/keldora.1")
set(CPACK_KELDORA_DOCDIR "${keldora_docdir}")
set(CPACK_KELDORA_PROGRAMS "${CMAKE_INSTALL_BINDIR}/keldora;${CMAKE_INSTALL_LIBEXECDIR}/keldora/keldora-pdf")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/refuse.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/finish_deb.cmake)

include(CPack)
