# Sourced by the end-to-end tests that run a program as a user who may not write
# (or read) a store. Run as root, that user is nobody (65534), who may not enter the
# folder a checkout lies in when it lies under /root or mktemp -d: nobody then runs
# a copy of the programs and of the images they read, in a folder of its own that
# anyone may enter (`user_programs`). Run as anyone else, the user is oneself.

# user_programs BUILD_DIR SOURCE_DIR: sets user_game and user_sim to the programs
# the user runs, and user_home to a folder the user may enter and the caller write
# in (removed by `user_cleanup`).
user_programs() {
    local build=$1 source=$2
    user_home=$(mktemp -d "${TMPDIR:-/tmp}/quillamo-user.XXXXXX")
    chmod 755 "$user_home"
    if [[ "$(id -u)" -ne 0 ]]; then
        user_game="$build/quillamo" user_sim="$build/quillamo-sim"
        return
    fi
    mkdir "$user_home/bin"
    cp "$build/quillamo" "$build/quillamo-sim" "$user_home/bin/"
    cp -r "$source/assets" "$user_home/bin/assets"
    chmod -R a+rX "$user_home/bin"
    user_game="$user_home/bin/quillamo" user_sim="$user_home/bin/quillamo-sim"
}

user_cleanup() {
    [[ -n "${user_home:-}" ]] && chmod -R u+rwX "$user_home" 2>/dev/null; rm -rf "${user_home:-/nonexistent}"
}

# as_user CMD...: CMD as the user.
as_user() {
    if [[ "$(id -u)" -eq 0 ]]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}
