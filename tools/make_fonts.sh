#!/usr/bin/env bash
# Regenerates the font pages and images of resources/generated/ from the message
# catalogues in texts/. Run it from anywhere after a catalogue changes, then build and
# commit the generated sources. Needs python3 and the Debian font packages
# xfonts-base, xfonts-wqy and unifont (installed here when missing).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=../scripts/deps.sh
source "$root/scripts/deps.sh"
korvex_install_missing xfonts-base xfonts-wqy unifont
cd "$root"
python3 tools/make_fonts.py --texts texts --out resources/generated
python3 tools/make_images.py --out resources/generated
