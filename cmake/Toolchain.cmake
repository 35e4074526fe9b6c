# Compiler settings and helpers that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(FRETZEL_WERROR "Treat warnings as errors" OFF)
option(FRETZEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlaps that do not exist inside std::string (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()

if(FRETZEL_WERROR)
  add_compile_options(-Werror)
endif()

if(FRETZEL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(FRETZEL_MOLD mold)
if(FRETZEL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file below the given folders.
function(fretzel_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The library headers that nearly every file includes, for precompiling.
set(FRETZEL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <span> <string> <vector>)
