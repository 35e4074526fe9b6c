# Runs the release programs on a private desktop and drives them from outside. Source it from bash:
#
#   source tests/journey/driver.sh
#   open_desktop NAME "$@"     first of all; "$@" are the script's own arguments
#   start_virtual_sound; start_local_server; start_app; sign_up; open_first_lesson; tune_up; play_along
#
# Nothing here sleeps for a set time: each step waits for its condition, and fails the script when PATIENCE
# runs out. Screenshots and logs are left in build/journey/NAME.

script=$(realpath "$0")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
source tests/virtual-sound.sh

BIN=$PWD/build/release/bin
CONTENT=$PWD/build/release/share/fretzel-server
PATIENCE=${PATIENCE:-90} # seconds
STAGE_WIDTH=1280 STAGE_HEIGHT=800
BUSY_MESSAGES=$(sed -n 's/.*"LBL_BUSY_CONTROL_.*value="\(.*\)".*/\1/p' assets/languages/en_us.xml)
app_starts=0 steps=0

# --- The desktop

# Gives the script a display, a home and, where that is permitted, a network of its own, since the
# application's server has a fixed port. For the network it starts the script anew.
open_desktop() {
    local name=$1
    shift
    if [[ ${OWN_NETWORK:-} ]]; then
        ip link set lo up
    else
        install_packages build journey ${CI:+virtual-sound}
        [[ ${NO_BUILD:-} ]] || build release fretzel fretzel-server fretzel-guitarist
        local unshare=(unshare --net)
        ((EUID == 0)) || unshare+=(--map-root-user)
        if "${unshare[@]}" ip link set lo up 2>/dev/null; then
            OWN_NETWORK=yes exec "${unshare[@]}" bash "$script" "$@"
        fi
    fi

    evidence=${EVIDENCE:-$PWD/build/journey}/$name
    rm -rf "$evidence"
    mkdir -p "$evidence"
    desk=$(mktemp -d)
    trap close_desktop EXIT

    # Nothing of the real desktop is to be reached: not its files, its keychain or a proxy.
    unset "${!XDG_@}" "${!QT_@}" WAYLAND_DISPLAY XAUTHORITY {http,https,all}_proxy {HTTP,HTTPS,ALL}_PROXY
    export HOME=$desk/home XDG_RUNTIME_DIR=$desk DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8 LANGUAGE=en
    export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    mkdir "$HOME"

    # Without a socket file, as another network may have a display of the same number, and without key
    # repeat, which would double a letter whose release comes late.
    Xvfb -displayfd 3 -r -nolisten unix -nolisten tcp -noreset -screen 0 1920x1200x24 \
        3>"$desk/display" 2>"$evidence/display.log" &
    display_pid=$!
    await "the display" test -s "$desk/display"
    export DISPLAY=:$(<"$desk/display")
}

close_desktop() {
    local status=$?
    set +e
    if ((status != 0)) && [[ ${app_pid:-} ]]; then
        screenshot failure
        (PATIENCE=5 && look && echo "The screen shows:"$'\n'"$shown")
        echo "The application's last words:"
        grep -v '^\[Stage\]' "$app_log" | tail -n 30
    fi
    ((status == 0)) || echo "FAILED. Screenshots and logs are in $evidence"
    end_process KILL "${guitarist_pid:-}" "${app_pid:-}" "${server_pid:-}"
    end_process TERM "${display_pid:-}"
    stop_virtual_sound
    chmod -R u+w "$desk"
    rm -rf "$desk"
    exit $status
} >&2

# end_process SIGNAL PID...
end_process() {
    local signal=$1 pid
    shift
    for pid; do
        [[ $pid ]] && kill "-$signal" "$pid" && wait "$pid" || true
    done 2>/dev/null
}

is_running() {
    kill -0 "$1" 2>/dev/null
}

# --- Waiting

fail() {
    echo "$*" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + PATIENCE))
    shift
    until "$@"; do
        [[ -z ${app_pid:-} ]] || is_running "$app_pid" || fail "The application ended before $what."
        ((SECONDS < deadline)) || fail "Waited $PATIENCE s in vain for $what."
        sleep 0.05
    done
}

not() {
    ! "$@"
}

# --- The programs

start_local_server() {
    start_server "$desk/server" >>"$evidence/server.log"
}

# query SQL: asks the server's database.
query() {
    sqlite3 -readonly -cmd '.timeout 10000' "$desk/server/fretzel.sqlite" "$1"
}

# start_app [WRAPPER...]: sets `app_pid`, `app_log` and `window`.
start_app() {
    app_log=$evidence/application-$((++app_starts)).log
    : >"$app_log"
    FRETZEL_TRACE=1 QSG_INFO=1 "$@" "$BIN/fretzel" >>"$app_log" 2>&1 &
    app_pid=$!
    window_width=$STAGE_WIDTH window_height=$STAGE_HEIGHT
    await "the window" find_window
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Fretzel$' 2>/dev/null) &&
        xdotool windowfocus "$window" && [[ $(xdotool getwindowfocus -f) == "$window" ]]
}

# Leaves by the back key and its question, and demands a clean end.
quit_app() {
    local pid=$app_pid
    press_back
    tap OK
    app_pid=
    (await "the application to end" not is_running "$pid") || { app_pid=$pid && exit 1; }
    wait "$pid" || fail "The application ended with status $?."
}

# resize_window WIDTH HEIGHT
resize_window() {
    window_width=$1 window_height=$2
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2"
}

# --- Looking

# traced PATTERN: whether the application has written such a diagnostic line.
traced() {
    grep -q -- "$1" "$app_log"
}

# on_screen ID: whether the application has last arrived on that screen.
on_screen() {
    [[ $(sed -n 's/^\[ScreenNavigator\] showing //p' "$app_log" | tail -n 1) == "$1" ]]
}

# arrive_on ID: waits until the screen has slid into place, since only then it takes taps.
arrive_on() {
    await "the $1" on_screen "$1"
}

# Sets `shown` to the labels and buttons on the screen, as lines of "X Y TEXT". The application lists them
# when F12 is pressed, and so only after it has dealt with all earlier input.
look() {
    local from=$(($(stat -c %s "$app_log") + 1))
    xdotool key F12
    await "a list of what is shown" read_listing "$from"
}

read_listing() {
    local listing
    listing=$(tail -c "+$1" "$app_log" | sed -n 's/^\[Stage\] //p')
    [[ $'\n'$listing == *$'\nend' ]] && shown=${listing%end}
}

# place_of PATTERN: prints "X Y" of the topmost text in `shown` that matches the shell pattern.
place_of() {
    local x y text place=
    while read -r x y text; do
        [[ $text == $1 ]] && place="$x $y"
    done <<<"$shown"
    [[ $place ]] && echo "$place"
}

# shows PATTERN
shows() {
    look
    place_of "$1" >/dev/null
}

# Whether it is shown, has stopped moving, and no busy message lies over it. Sets `place`.
is_at_rest() {
    local before
    shows "$1" && before=$(place_of "$1") || return 1
    sleep 0.1 # Lets a few frames pass.
    look
    place=$(place_of "$1") && [[ $place == "$before" ]] && ! grep -qF "$BUSY_MESSAGES" <<<"$shown"
}

# see PATTERN...: waits for each of the texts.
see() {
    local text
    for text; do
        await "\"$text\" on the screen" is_at_rest "$text"
    done
}

# screenshot NAME: fails when the window is all but blank.
screenshot() {
    # The whole display until the window is found: import would wait for a click to pick one.
    timeout 10 import -silent -window "${window:-root}" -quality 10 "$evidence/$1.png" &&
        (($(identify -format %k "$evidence/$1.png") > 200))
}

# step NAME: reports progress, and keeps a picture of it.
step() {
    local name
    printf '%4d s  %s\n' "$SECONDS" "$1"
    printf -v name '%02d-%s' $((++steps)) "${1// /-}"
    await "a picture in the window" screenshot "$name"
}

# --- Acting

# tap_at X Y, in the stage's coordinates.
tap_at() {
    local scale=$((1000 * window_width / STAGE_WIDTH)) by_height=$((1000 * window_height / STAGE_HEIGHT))
    ((by_height > scale)) || scale=$by_height
    xdotool mousemove --window "$window" \
        $((window_width / 2 + ($1 - STAGE_WIDTH / 2) * scale / 1000)) \
        $((window_height / 2 + ($2 - STAGE_HEIGHT / 2) * scale / 1000)) click 1
}

# tap PATTERN: waits for the text, or for the button of a "<style>", and taps it.
tap() {
    see "$1"
    tap_at $place
}

# tap_for PATTERN OUTCOME: for what is shown before it takes taps. Taps until the outcome is shown too.
tap_for() {
    await "\"$2\" after a tap on \"$1\"" shows_else_taps "$2" "$1"
}

shows_else_taps() {
    is_at_rest "$2" && ! place_of "$1" >/dev/null && tap_at $place
    place_of "$1" >/dev/null
}

# fill_in FIELD TEXT
fill_in() {
    tap "$1"
    xdotool type "$2"
}

press_back() {
    xdotool key Escape
}

# --- The user's ways

EMAIL=robin@example.com STAGE_NAME=Robin PASSWORD=six-strings
FIRST_LESSON=1010 PASS_PERCENT=60
STRING_NAMES=eBGDAE

# From the first screen of a first run to the greeting over the catalogue.
sign_up() {
    arrive_on pre_welcome_screen
    tap_for 'Start Now!' 'Sign Up'
    arrive_on welcome_screen
    tap 'Sign Up'
    fill_in Email "$EMAIL"
    fill_in 'Stage Name' "$STAGE_NAME"
    fill_in Password "$PASSWORD"
    see 'Create Account'
    step "sign-up form"
    tap 'Create Account'
    arrive_on market_screen
    see 'Welcome to Fretzel!*'
}

# The catalogue asks for a picture at every visit, until a tap beside the question.
decline_picture() {
    arrive_on market_screen
    see 'Add a picture*'
    tap_at 900 40
}

# From the greeting to the tuning, which comes before the first lesson of a run.
open_first_lesson() {
    tap Close
    decline_picture
    tap 'Ok, Got it!'
    await "the notices to go" not shows 'Ok, Got it!'
    step catalogue
    tap_for 'First Notes' 'Start Course'
    step course
    tap 'Start Course'
    arrive_on player_screen
    see 'Three Open Strings'
    step lessons
    tap Play
}

# Plucks each string until it is in tune, in the order that a new account is asked for them. Ends at the tips.
tune_up() {
    local string
    for string in {1..6}; do
        await "string $string to be in tune" pluck_until_tuned "$string"
        ((string != 3)) || step tuning
    done
    see Tips:
}

pluck_until_tuned() {
    "$BIN/fretzel-guitarist" pluck "$1" || fail "The guitarist cannot play."
    traced "^\[Tuner\] ${STRING_NAMES:$1-1:1} is in tune"
}

# With a microphone that has heard nothing, a prompt gets in the way after ten seconds.
skip_tuning() {
    tap Skip
    tap 'Yes, skip'
    see Tips:
}

# Has the guitarist wait for the first lesson's backing track. Its plucks are listed in `guitarist_log`.
start_guitarist() {
    end_process KILL "${guitarist_pid:-}"
    guitarist_log=$evidence/guitarist.log
    : >"$guitarist_log"
    "$BIN/fretzel-guitarist" follow "$CONTENT" "$FIRST_LESSON" >>"$guitarist_log" 2>&1 &
    guitarist_pid=$!
    await "the guitarist" grep -q listening "$guitarist_log"
}

# has_plucked COUNT
has_plucked() {
    (($(grep -c pluck "$guitarist_log") >= $1))
}

close_tips() {
    see Tips:
    tap '<close-btn-std>'
}

await_results() {
    await "the results" is_lesson_over
    see Accuracy
}

# Answers the prompt after ten misses, which holds the lesson up.
is_lesson_over() {
    if traced '^miss: 10' && shows "Don't show again"; then
        tap "Don't show again"
    fi
    on_screen play_end_screen
}

# From the tips to the results.
play_along() {
    start_guitarist
    close_tips
    await_results
}

# From the results to the next results.
play_again() {
    start_guitarist
    tap 'Try Again'
    arrive_on player_screen
    close_tips
    await_results
}

# Whether the server has a passing score for the first lesson. Sets `points`.
has_passed() {
    points=$(query "SELECT points FROM scores WHERE lesson = $FIRST_LESSON AND percent >= $PASS_PERCENT")
    [[ $points ]]
}
