# pelgano_summary_target(NAME COMMENT OUTPUTS...): a target built by default
# that makes OUTPUTS, whose own commands are given COMMENT "" and so print
# nothing, and prints COMMENT once whenever any of them had to be made: a
# build that prints a line per file buries what matters.
function(pelgano_summary_target name comment)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${ARGN}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
