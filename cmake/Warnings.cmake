# Every target of ours gets the same warning set; CI turns them into errors.
add_library(plume_warnings INTERFACE)
target_compile_options(plume_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-align
  -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wconversion -Wold-style-cast -Woverloaded-virtual)
# Clang (the browser build's compiler, and the fuzzers') knows no -Wshadow=local; its own -Wshadow
# also reports a parameter named like a member, which this code does on purpose.
target_compile_options(plume_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
# GCC leaves signed/unsigned changes out of -Wconversion in C++; clang (the fuzz and the browser
# builds, clang-tidy) puts them in. The same set of warnings holds for both compilers.
target_compile_options(plume_warnings INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
# With optimisation, GCC 12 reports "potential null pointer dereference" and overlapping copies
# (-Wrestrict) inside the standard library's own string and stream code; both checks are kept in
# the unoptimised build, where they speak about our code.
target_compile_options(plume_warnings INTERFACE $<$<CONFIG:Debug>:-Wnull-dereference>
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict>)
if(PLUME_WERROR)
  target_compile_options(plume_warnings INTERFACE -Werror)
endif()
