# Read by cpack before it makes a package: a Debian package of a build that could not work
# under /usr is refused with the reason.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_KELDORA_REFUSAL STREQUAL "")
  message(FATAL_ERROR "keldora: no Debian package from this build, which installs under /usr:${CPACK_KELDORA_REFUSAL}")
endif()
