# Small interface targets that every real target links PRIVATE, so warnings
# and sanitizers are switched in one place.

# -Wnull-dereference in every build but Release: at its -O3 GCC 12 inlines
# Qt's and libstdc++'s headers (QWidget's, std::string's copy) deep enough
# to see null paths that cannot be taken, some twenty of them.
add_library(typetrial_warnings INTERFACE)
target_compile_options(typetrial_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wuseless-cast
  -Wnon-virtual-dtor -Woverloaded-virtual $<$<NOT:$<CONFIG:Release>>:-Wnull-dereference>
  -Wdouble-promotion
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

# typetrial_defaults(<target>): the warnings and sanitizers of this build.
function(typetrial_defaults target)
  target_link_libraries(${target} PRIVATE typetrial_warnings typetrial_sanitizers)
endfunction()
