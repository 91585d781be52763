# bash completion for vardex-calc: its options, the recorder models, the
# picture keys, and the codes of the language files beside the program.

# The codes of the Vardex_CODE.ini files in the folder of the program that
# runs: the link in bin/ leads to it.
_vardex_calc_languages() {
  local program file
  program=$(command -v -- "$1") || return
  program=$(readlink -f -- "$program") || return
  for file in "${program%/*}"/[Vv][Aa][Rr][Dd][Ee][Xx]_??.[Ii][Nn][Ii]; do
    [[ -f $file ]] || continue
    file=${file##*/}
    printf '%s\n' "${file:7:2}"
  done
}

_vardex_calc() {
  local cur prev words cword split
  _init_completion -s || return
  # "--" ends the options, and the command line with them.
  local word
  for word in "${words[@]:1:cword-1}"; do
    [[ $word == -- ]] && return
  done

  case $prev in
    --model)
      COMPREPLY=($(compgen -W 'RX-A RX-B RX-C RX-D RX-E RX-F' -- "$cur"))
      return
      ;;
    --picture)
      COMPREPLY=($(compgen -W 'full 15 20 30 35 huge' -- "$cur"))
      return
      ;;
    --motion)
      COMPREPLY=($(compgen -W '10 20 30 40 50 60 70 80 90' -- "$cur"))
      return
      ;;
    --lang)
      COMPREPLY=($(compgen -W "$(_vardex_calc_languages "${words[0]}")" -- "$cur"))
      return
      ;;
    --plan)
      _filedir json
      return
      ;;
    --disk | --days | --cameras | --hours | --events | --minutes)
      return  # a number of the user's
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--disk --days --plan --model --cameras --hours --picture
      --motion --events --minutes --lang --json --csv -h --help -V --version' -- "$cur"))
  fi
}
complete -F _vardex_calc vardex-calc
