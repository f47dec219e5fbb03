# Runs the compiler on SOURCE: once as it stands (it must compile), then once per variant in
# VARIANTS with that macro defined (each must fail, and fail for an unused result, not for any
# other error). Called by CTest with COMPILER, SOURCE, INCLUDE and VARIANTS.
set(flags -std=c++20 -fsyntax-only -Werror=unused-result -I${INCLUDE})

execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the source with every handle owned does not compile:\n${errors}")
endif()

foreach(variant IN LISTS VARIANTS)
  execute_process(COMMAND ${COMPILER} ${flags} -D${variant} ${SOURCE} RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "${variant}: a dropped handle compiled")
  endif()
  if(NOT errors MATCHES "unused-result")
    message(FATAL_ERROR "${variant}: failed for another reason than the dropped handle:\n${errors}")
  endif()
  message(STATUS "${variant}: refused")
endforeach()
