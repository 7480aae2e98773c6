"""The layering check on a small made-up tree: what it refuses and what it
lets through."""

from __future__ import annotations

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

# bas <- milieu <- haut, and a sibling of milieu that wraps ICU.
LIBRARIES = {
    "bas": {"dir": "l/bas", "deps": ["Qt6::Core"]},
    "milieu": {"dir": "l/milieu", "deps": ["bas"]},
    "voisin": {"dir": "l/voisin", "deps": ["bas", "ICU::uc"]},
    "haut": {"dir": "l/haut", "deps": ["milieu", "voisin"], "test_deps": ["ICU::uc"]},
    # A library in a sub-folder of another is its own layer.
    "bas_sous": {"dir": "l/bas/sous", "deps": ["bas"]},
}


class CheckLayers(unittest.TestCase):
    def run_check(self, files: dict[str, str]) -> tuple[int, list[str]]:
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            for name, text in files.items():
                path = root / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            layers = root / "couches.json"
            layers.write_text(json.dumps({"root": str(root), "libraries": LIBRARIES}), encoding="utf-8")
            done = subprocess.run([sys.executable, str(SCRIPT), str(layers)], capture_output=True, text=True)
            lines = [line for line in done.stdout.splitlines() if line and not line.startswith(("layering", "note"))]
            return done.returncode, [line for line in lines if "fault(s)" not in line]

    def test_allowed_includes_pass(self) -> None:
        code, faults = self.run_check({
            "l/bas/A.h": '#include <QString>\n',
            "l/milieu/B.h": '#include "l/bas/A.h"\n#include "l/milieu/B2.h"\n',
            "l/haut/C.cpp": '#include "l/bas/A.h"\n#include "l/voisin/D.h"\n',  # through others
            "l/voisin/D.cpp": '#include <unicode/uchar.h>\n',
            "l/bas/sous/E.cpp": '#include "l/bas/A.h"\n',
            "l/bas/Module.cpp": 'void InitialiserModule_bas();\n',
            "tests/l/milieu/BTest.cpp": '#include "l/bas/A.h"\n#include "support/Octets.h"\n',
            "tests/l/haut/CTest.cpp": '#include <unicode/uchar.h>\n',  # an oracle its tests name
            # Commented-out includes are not includes.
            "l/bas/F.cpp": '// #include "l/haut/C.h"\n/*\n#include "l/haut/C.h"\n*/\n',
        })
        self.assertEqual((code, faults), (0, []))

    def test_each_fault_is_named_with_its_file_and_line(self) -> None:
        cases = [
            ("upward", "l/bas/A.cpp", '\n#include "l/milieu/B.h"\n', "l/bas/A.cpp:2: bas includes l/milieu/B.h of milieu"),
            ("sideways", "l/milieu/B.cpp", '#include "l/voisin/D.h"\n', "l/milieu/B.cpp:1: milieu includes l/voisin/D.h of voisin"),
            ("into a sub-library", "l/bas/A.cpp", '#include "l/bas/sous/E.h"\n', "bas includes l/bas/sous/E.h of bas_sous"),
            ("third party not named", "l/haut/C.cpp", '#include <unicode/coll.h>\n', "l/haut/C.cpp:1: haut includes <unicode/coll.h>"),
            ("test of a library", "tests/l/milieu/BTest.cpp", '#include "l/haut/C.h"\n', "milieu includes l/haut/C.h of haut"),
            ("test and a third party it does not name", "tests/l/milieu/BTest.cpp", '#include <unicode/uchar.h>\n', "milieu includes <unicode/uchar.h>"),
            ("start-up by hand", "l/milieu/Module.cpp", 'void f() { InitialiserModule_bas(); }\n', "milieu starts bas itself"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                code, faults = self.run_check({path: text})
                self.assertEqual(code, 1)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])


if __name__ == "__main__":
    unittest.main()
