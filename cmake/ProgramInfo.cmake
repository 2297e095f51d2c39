# The version and the desktop id for the code (ProgramInfo.h, through the
# interface library kavrin_program_info), and the release date in the forms
# the manual pages and the Debian changelog want.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramInfo.h.in ${PROJECT_BINARY_DIR}/generated/ProgramInfo.h @ONLY)
add_library(kavrin_program_info INTERFACE)
target_include_directories(kavrin_program_info INTERFACE ${PROJECT_BINARY_DIR}/generated)

# Seconds since 1970 (SOURCE_DATE_EPOCH, so that a rebuilt manual page or
# package has the same bytes) and RFC 2822.
execute_process(COMMAND date -u -d "${KAVRIN_RELEASE_DATE} 12:00:00" +%s
  OUTPUT_VARIABLE KAVRIN_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND env LC_ALL=C date -u -R -d "${KAVRIN_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE KAVRIN_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
