# The hand-kept data file's steps at 144 DPI.
TOCKLE_E2E_DPI=144 exec bash "$(dirname "$0")/test_data_fidelity.sh"
