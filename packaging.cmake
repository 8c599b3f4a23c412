# The Debian package: `cpack -G DEB` in the build folder, after the build.
# The package installs under the prefix the program was built for, so that the data folder
# compiled into it is where the package puts the data: configure with
# -DCMAKE_INSTALL_PREFIX=/usr for a package to install with dpkg.
set(KELDORA_PACKAGE_MAINTAINER "Keldora developers <keldora@example.invalid>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME keldora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Yovanine")
set(CPACK_PACKAGE_CONTACT ${KELDORA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference guide on stainless steels for the terminal")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries are found by dpkg-shlibdeps; what the program opens by name is declared here.
# CLI11 (libcli11-dev) and nlohmann/json (nlohmann-json3-dev) are needed only to build: they
# are headers only, so the package depends on neither.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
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

include(CPack)
