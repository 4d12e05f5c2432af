# Sets `variable` to every source file below the given folders.
function(vedan_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source file below the given folders.
function(vedan_library name)
  vedan_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others given.
function(vedan_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <unordered_map> <vector> ${ARGN})
endfunction()

# Keeps a target optimised in the development build, because everything else spends its time there.
function(vedan_always_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
