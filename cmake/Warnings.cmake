# Every target of ours gets the same warning set; CI turns them into errors.
add_library(plume_warnings INTERFACE)
target_compile_options(plume_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-align
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(PLUME_WERROR)
  target_compile_options(plume_warnings INTERFACE -Werror)
endif()
