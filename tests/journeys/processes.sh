# For journeys of several processes, which take the driver and the server as their arguments.
set -euo pipefail
driver=$1 server=$2
folder=$(mktemp -d)
declare -A process input output
trap 'kill -9 "${process[@]}" 2>/dev/null || true; rm -rf "$folder"' EXIT

# start NAME COMMAND...
start() {
    local name=$1 to from
    rm -f "$folder/$name".{in,out}
    mkfifo "$folder/$name".{in,out}
    "${@:2}" <"$folder/$name.in" >"$folder/$name.out" &
    process[$name]=$!
    disown
    exec {to}>"$folder/$name.in" {from}<"$folder/$name.out"
    input[$name]=$to output[$name]=$from
}

crash() {
    kill -9 "${process[$1]}"
    # Its output ends when it has gone.
    cat <&"${output[$1]}" >/dev/null
    unset "process[$1]"
}

# serve ADDRESS [REQUESTS]: with no limit of requests a second unless one is given, since the stepped clock sends them
# far faster than a player does.
serve() {
    start server "$server" serve --database "$folder/backend.sqlite" --listen "$1" --rate-limit "${2:-0}"
    read -r _ _ url <&"${output[server]}"
}

# launch NAME OPTION...
launch() {
    start "$1" "$driver" --home "$folder/$1" --server "$url" "${@:2}"
}

# play NAME COMMAND...: leaves the last answer in $answer.
play() {
    local command
    for command in "${@:2}"; do
        echo "$command" >&"${input[$1]}"
        read -r answer <&"${output[$1]}"
        [[ $answer == '{"ok":true'* ]] || { echo "$1: $answer"; exit 1; }
    done
}
