# The typing benchmark: include(bench/typing.cmake) beside the other
# benchmarks, after the game's targets.
add_executable(typing bench/typing.cpp)
target_link_libraries(typing PRIVATE pomrin_qt)
