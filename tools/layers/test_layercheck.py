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


# The same with a table of the gui folder's own.
TABLE_GUI = TABLE + '''
```layers gui
gui/core
gui/admin gui/dialogs
gui/mainwindow      # on top
```
'''


def run(files, table=TABLE, links=None):
    """Writes files (path under src/ -> text), the table and, when given, the targets CMake
    builds ({name: (sources, linked targets)}); returns (status, output lines)."""
    with tempfile.TemporaryDirectory() as d:
        root = pathlib.Path(d)
        (root / 'ARCHITECTURE.md').write_text(table, encoding='utf-8')
        for path, text in files.items():
            f = root / 'src' / path
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_text(text, encoding='utf-8')
        args = [sys.executable, str(CHECK), str(root / 'ARCHITECTURE.md'), str(root / 'src')]
        if links is not None:
            lines = [f'{name}\t{";".join(srcs)}\t{";".join(linked)}\n' for name, (srcs, linked) in links.items()]
            (root / 'links.txt').write_text(''.join(lines), encoding='utf-8')
            args += ['--links', str(root / 'links.txt')]
        p = subprocess.run(args, capture_output=True, text=True)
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


    def test_an_angle_bracket_include_of_the_tree_is_checked_and_a_library_header_is_not(self):
        status, out = run({**GOOD, 'core/Zle.cpp': '#include <QString>\n#include <nlohmann/json.hpp>\n'
                                                    '#include <dialogs/common/Ovladace.h>\n'})
        self.assertEqual(status, 1)
        self.assertEqual(out, ['core/Zle.cpp:3: core includes "dialogs/common/Ovladace.h" from a higher layer '
                               '(dialogs/common)'])

    def test_a_forward_declaration_of_a_class_from_above_fails(self):
        tree = {**GOOD, 'dialogs/infill/UTyp.h': 'namespace qmr {\nclass TVTyp : public Zaklad {\n};\n}\n',
                'admin/UKoef.cpp': 'class TVKoef {\n};\n'}
        cases = [
            # (file, text, expected messages)
            ('dialogs/common/Dialogy.h', 'namespace qmr {\n\nclass TVTyp;\nclass Session;\nclass QWidget;\n}\n',
             ['dialogs/common/Dialogy.h:3: dialogs/common declares class TVTyp of a higher layer (dialogs/infill)']),
            ('documents/Form.h', 'struct TVKoef;\n',
             ['documents/Form.h:1: documents declares class TVKoef of a sibling (admin)']),
            # declared where it is defined or above it: fine
            ('dialogs/infill/UVypln.h', 'class TVTyp;\n', []),
            ('gui/View.h', 'class TVTyp;\nclass TVKoef;\n', []),
        ]
        for path, text, messages in cases:
            with self.subTest(path=path):
                self.assertEqual(run({**tree, path: text}), (1 if messages else 0, messages))

    def test_the_gui_folder_orders_its_own_folders(self):
        tree = {
            'core/Session.h': '#pragma once\n',
            'gui/core/Pomoc.h': '#include "core/Session.h"\n',
            'gui/admin/KoefView.cpp': '#include "gui/core/Pomoc.h"\n',
            'gui/dialogs/BarvaView.cpp': '#include "gui/core/Pomoc.h"\n#include "dialogs/infill/UTyp.h"\n',
            'gui/mainwindow/Okno.cpp': '#include "gui/admin/KoefView.h"\n#include "gui/dialogs/BarvaView.h"\n',
            'dialogs/infill/UTyp.h': '#include "core/Session.h"\n',
        }
        self.assertEqual(run(tree, TABLE_GUI), (0, []))
        cases = [
            ('gui/core/Zle.h', '#include "gui/mainwindow/Okno.h"\n',
             ['gui/core/Zle.h:1: gui/core includes "gui/mainwindow/Okno.h" from a higher layer (gui/mainwindow)']),
            ('gui/admin/Zle.cpp', '#include "gui/dialogs/BarvaView.h"\n',
             ['gui/admin/Zle.cpp:1: gui/admin includes "gui/dialogs/BarvaView.h" from a sibling (gui/dialogs)']),
            ('core/Zle.cpp', '#include "gui/core/Pomoc.h"\n',
             ['core/Zle.cpp:1: core includes "gui/core/Pomoc.h" from a higher layer (gui/core)']),
            # a file of gui outside the folders of its table
            ('gui/Volne.cpp', '', ['gui/Volne.cpp: folder not in the layer table']),
            ('gui/nove/A.cpp', '', ['gui/nove/A.cpp: folder not in the layer table']),
        ]
        for path, text, messages in cases:
            with self.subTest(path=path):
                self.assertEqual(run({**tree, path: text}, TABLE_GUI), (1, messages))

    def test_a_library_linking_up_or_sideways_fails(self):
        targets = {
            'qmr_core': (['core/Session.cpp'], ['Iconv::Iconv']),
            'qmr_common': (['dialogs/common/Razeni.cpp'], ['qmr_core']),
            'qmr_admin': (['admin/UKoef.cpp'], ['qmr_common', 'qmr_core']),
            'qmr_documents': (['documents/Form.cpp'], ['qmr_common']),
            # one library over two siblings, and a second one of one of its folders
            'qmr_dialogs': (['dialogs/infill/UTyp.cpp', 'dialogs/options/UBarva.cpp'], ['qmr_common', 'qmr_admin']),
            'qmr_infill_more': (['dialogs/infill/UVypln.cpp'], ['qmr_common']),
            # a library of gui made of sources of gui/core and gui/dialogs takes the higher one
            'qmr_pdf': (['gui/core/Pomoc.cpp', 'gui/dialogs/Strana.cpp'], ['qmr_documents', 'Qt6::Gui']),
            'qmr_gui': (['gui/mainwindow/Okno.cpp', 'gui/core/Tisk.cpp'], ['qmr_pdf', 'qmr_dialogs']),
        }
        tree = {path: text for path, text in GOOD.items() if not path.startswith('gui/')}
        self.assertEqual(run(tree, TABLE_GUI, targets), (0, []))
        cases = [
            ('qmr_common', (['dialogs/common/Razeni.cpp'], ['qmr_core', 'qmr_dialogs']),
             ['qmr_common (dialogs/common) links qmr_dialogs from a higher layer (dialogs/infill, dialogs/options)']),
            ('qmr_admin', (['admin/UKoef.cpp'], ['qmr_documents']),
             ['qmr_admin (admin) links qmr_documents from a sibling (documents)']),
            ('qmr_pdf', (['gui/core/Pomoc.cpp'], ['qmr_gui']),
             ['qmr_pdf (gui/core) links qmr_gui from a higher layer (gui/mainwindow)']),
            # the library of both siblings reaches the other sibling
            ('qmr_infill_more', (['dialogs/infill/UVypln.cpp'], ['qmr_dialogs']),
             ['qmr_infill_more (dialogs/infill) links qmr_dialogs from a sibling (dialogs/infill, dialogs/options)']),
            ('qmr_novy', (['novy/A.cpp'], ['qmr_core']),
             ['qmr_novy: has sources in a folder not in the layer table']),
        ]
        for name, target, messages in cases:
            with self.subTest(target=name):
                self.assertEqual(run(tree, TABLE_GUI, {**targets, name: target}), (1, messages))


if __name__ == '__main__':
    unittest.main()
