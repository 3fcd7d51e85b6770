# Speed of the report writer: in memory, a full disk, and the whole zelj-cli process.
add_executable(report_bench ReportBench.cpp)
target_link_libraries(report_bench PRIVATE zelj_report zelj_scoring zelj_printing benchmark::benchmark)
target_compile_definitions(report_bench PRIVATE
  ZELJ_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
  ZELJ_CLI="$<TARGET_FILE:zelj-cli>")
add_dependencies(report_bench zelj-cli)
