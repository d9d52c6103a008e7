#!/usr/bin/env bash
# Fails when a folder of src/ includes one that comes after it, when the rules include Qt, or when the store
# includes the game.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(platform core equipment combat progression online ads scene host)
status=0

forbid() {
    local folder=$1 pattern=$2
    if [[ -d $folder ]] && grep -rnE "#include $pattern" "$folder"; then
        echo "src/$folder must not include the above" >&2
        status=1
    fi
}

for index in "${!layers[@]}"; do
    layer=${layers[index]}
    forbid store "\"$layer/"
    [[ $layer == host ]] || forbid "$layer" '(<Q|"store/)'
    for later in "${layers[@]:index+1}"; do forbid "$layer" "\"$later/"; done
done
exit $status
