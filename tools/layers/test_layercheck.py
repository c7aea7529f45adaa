#!/usr/bin/env python3
"""Tests of layercheck.py on small source trees written to a temporary folder."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name('layercheck.py')

TABLE = '''# Layers

```layers
core
dialogs/common      # shared pieces
admin documents     # siblings
dialogs/infill dialogs/options
gui
```
'''


def run(files):
    """Writes files (path under src/ -> text) and the table; returns (status, output lines)."""
    with tempfile.TemporaryDirectory() as d:
        root = pathlib.Path(d)
        (root / 'ARCHITECTURE.md').write_text(TABLE, encoding='utf-8')
        for path, text in files.items():
            f = root / 'src' / path
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_text(text, encoding='utf-8')
        p = subprocess.run([sys.executable, str(CHECK), str(root / 'ARCHITECTURE.md'), str(root / 'src')],
                           capture_output=True, text=True)
        return p.returncode, p.stdout.splitlines()


GOOD = {
    'core/Session.h': '#pragma once\n#include <string>\n',
    'dialogs/common/Ovladace.h': '#include "core/Session.h"\n',
    'admin/UKoef.h': '#include "dialogs/common/Ovladace.h"\n#include "UKoefPomoc.h"\n',
    'dialogs/options/UBarva.cpp': '#include "dialogs/options/UBarva.h"\n#include "admin/UKoef.h"\n',
    'gui/View.cpp': '#include "dialogs/infill/UTyp.h"\n#include "gui/core/Pomoc.h"\n#include <QWidget>\n',
}


class LayerCheck(unittest.TestCase):
    def test_the_real_table_of_includes_that_point_down_passes(self):
        self.assertEqual(run(GOOD), (0, []))

    def test_a_wrong_way_include_fails_naming_file_and_line(self):
        cases = [
            # (file, text, expected message)
            ('core/Zle.h', '#pragma once\n\n#include "gui/View.h"\n',
             'core/Zle.h:3: core includes "gui/View.h" from a higher layer (gui)'),
            ('dialogs/options/UBarva.h', '  #  include "dialogs/infill/Razeni.h"\n',
             'dialogs/options/UBarva.h:1: dialogs/options includes "dialogs/infill/Razeni.h" from a sibling (dialogs/infill)'),
            ('admin/UKoef.cpp', '#include "core/Session.h"\n#include "documents/Form.h"\n',
             'admin/UKoef.cpp:2: admin includes "documents/Form.h" from a sibling (documents)'),
            ('dialogs/common/Tvar.h', '#include "dialogs/infill/UTyp.h"\n',
             'dialogs/common/Tvar.h:1: dialogs/common includes "dialogs/infill/UTyp.h" from a higher layer (dialogs/infill)'),
        ]
        for path, text, message in cases:
            with self.subTest(path=path):
                status, out = run({**GOOD, path: text})
                self.assertEqual(status, 1)
                self.assertEqual(out, [message])

    def test_a_folder_missing_from_the_table_fails(self):
        status, out = run({**GOOD, 'novy/A.cpp': '#include "core/Session.h"\n',
                           'core/B.cpp': '#include "nikde/C.h"\n'})
        self.assertEqual(status, 1)
        self.assertEqual(out, ['core/B.cpp:1: includes "nikde/C.h" from a folder not in the layer table',
                               'novy/A.cpp: folder not in the layer table'])


if __name__ == '__main__':
    unittest.main()
