# Starts a PostgreSQL that lives as long as the calling script, and names it to the tests in KEL_TEST_POSTGRES.
# It trusts every local connection, on a socket in a private folder and on loopback at a port of its own, so it needs
# no password. KEL_TEST_POSTGRES_PORT and KEL_TEST_POSTGRES_FOLDER let the tests write its address in other forms.

postgres_folder=$(mktemp -d)

# PostgreSQL refuses to run as root.
postgres_tool() {
    local tools=(/usr/lib/postgresql/*/bin) as_postgres=()
    ((EUID != 0)) || as_postgres=(runuser -u postgres --)
    (cd "$postgres_folder" && "${as_postgres[@]}" "${tools[-1]}/$1" "${@:2}" >/dev/null)
}

stop_postgres() {
    postgres_tool pg_ctl -D data --mode immediate stop || true
    rm -rf "$postgres_folder"
}

((EUID != 0)) || chown postgres "$postgres_folder"
trap stop_postgres EXIT
postgres_tool initdb -D data --auth trust --encoding UTF8 --no-locale --username kel
# Another program may hold a port, so a few are tried.
postgres_port=
for port in $(shuf -i 20000-60000 -n 10); do
    if postgres_tool pg_ctl -D data --log log --wait start \
        --options "-k $postgres_folder -p $port -c listen_addresses=127.0.0.1 -c max_connections=300"; then
        postgres_port=$port
        break
    fi
done
if [[ -z $postgres_port ]]; then
    echo "PostgreSQL did not start:" >&2
    cat "$postgres_folder/log" >&2
    exit 1
fi
postgres_tool psql -h "$postgres_folder" -p "$postgres_port" -U kel -d postgres -q -c "CREATE DATABASE kel"
export KEL_TEST_POSTGRES="postgresql://kel@/postgres?host=$postgres_folder&port=$postgres_port"
export KEL_TEST_POSTGRES_PORT=$postgres_port KEL_TEST_POSTGRES_FOLDER=$postgres_folder
