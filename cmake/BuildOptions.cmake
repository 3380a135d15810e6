# Small interface targets that every real target links PRIVATE, so warnings
# and sanitizers are switched in one place.

add_library(typetrial_warnings INTERFACE)
target_compile_options(typetrial_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wuseless-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough -Wduplicated-cond -Wlogical-op
  $<$<BOOL:${TYPETRIAL_WERROR}>:-Werror>)
# Every text from bytes says its encoding, and a chain of + builds one string.
target_compile_definitions(typetrial_warnings INTERFACE QT_NO_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER)

add_library(typetrial_sanitizers INTERFACE)
if(TYPETRIAL_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(typetrial_sanitizers INTERFACE ${_san})
  target_link_options(typetrial_sanitizers INTERFACE ${_san})
endif()

# Code that runs at start, at a trial's end or on a menu, not at every key,
# optimised for size: the kernel maps the program's file 64 kB around every
# page that runs, so nearly all of it is resident from the first paint on
# and its size is its memory. The keystroke's own path (src/ui, src/input) keeps the
# build type's optimisation.
set(TYPETRIAL_SIZE_OPTIMISED typetrial_numbers typetrial_core typetrial_os typetrial_history
  typetrial_command_line typetrial_window)

# typetrial_defaults(<target>): the warnings and sanitizers of this build.
function(typetrial_defaults target)
  target_link_libraries(${target} PRIVATE typetrial_warnings typetrial_sanitizers)
  if(target IN_LIST TYPETRIAL_SIZE_OPTIMISED)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
  endif()
endfunction()
