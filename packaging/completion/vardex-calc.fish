# fish completion for vardex-calc: its options, the recorder models, the
# picture keys, and the codes of the language files beside the program.

# The codes of the Vardex_CODE.ini files in the folder of the program that
# runs: the link in bin/ leads to it.
function __vardex_calc_languages
    set -l program (command -v vardex-calc); or return
    set program (readlink -f -- $program); or return
    for file in (string replace -r '/[^/]*$' '' -- $program)/*
        set -l name (string replace -r '.*/' '' -- $file)
        test -f $file; and string match -qri '^vardex_[a-z]{2}\.ini$' -- $name
        and string sub -s 8 -l 2 -- $name
    end
end

complete -c vardex-calc -f
complete -c vardex-calc -l disk -x -d 'Days a disk holds: GB of 2^30 bytes, or with TB, GB, TiB or GiB'
complete -c vardex-calc -l days -x -d 'Disk that the days of recording need'
complete -c vardex-calc -l plan -r -F -d 'Report of a site plan file'
complete -c vardex-calc -l model -x -a 'RX-A RX-B RX-C RX-D RX-E RX-F' -d 'Recorder model'
complete -c vardex-calc -l cameras -x -d 'Cameras recording'
complete -c vardex-calc -l hours -x -d 'Hours of recording a day'
complete -c vardex-calc -l picture -x -a 'full 15 20 30 35 huge' -d 'Average picture size'
complete -c vardex-calc -l motion -x -a '10 20 30 40 50 60 70 80 90' -d 'Percent of the time with motion'
complete -c vardex-calc -l events -x -d 'Events a day'
complete -c vardex-calc -l minutes -x -d 'Minutes an event lasts'
complete -c vardex-calc -l lang -x -a '(__vardex_calc_languages)' -d 'Language of the answer'
complete -c vardex-calc -l json -d 'A JSON array instead of the lines'
complete -c vardex-calc -l csv -d 'A CSV table instead of the lines'
complete -c vardex-calc -s h -l help -d 'Explain every option'
complete -c vardex-calc -s V -l version -d 'Print the version'
