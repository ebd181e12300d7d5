# Starts a PostgreSQL that lives as long as the calling script, and names it to the tests in KEL_TEST_POSTGRES.
# It listens on a socket in a private folder only, so it needs no password and takes no port.

postgres_folder=$(mktemp -d)

# PostgreSQL refuses to run as root.
postgres_tool() {
    local tools=(/usr/lib/postgresql/*/bin) as_postgres=()
    ((EUID != 0)) || as_postgres=(runuser -u postgres --)
    (cd "$postgres_folder" && "${as_postgres[@]}" "${tools[-1]}/$1" -D data "${@:2}" >/dev/null)
}

stop_postgres() {
    postgres_tool pg_ctl --mode immediate stop || true
    rm -rf "$postgres_folder"
}

((EUID != 0)) || chown postgres "$postgres_folder"
trap stop_postgres EXIT
postgres_tool initdb --auth trust --encoding UTF8 --no-locale --username kel
postgres_tool pg_ctl --log log --options "-k $postgres_folder -c listen_addresses= -c max_connections=300" --wait start
export KEL_TEST_POSTGRES="postgresql://kel@/postgres?host=$postgres_folder"
