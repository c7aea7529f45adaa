/*
 * Edits the session in place. The damping check runs first, so a 5 it drops to -1 can still be
 * replaced by the forced 7 below.
 */
#include "dialogs/common/VnutTPR.h"

namespace qmr {

void VnutTPR(Session &s)
{
    if (s.SVyztuz == 5 && !(s.Zesilena && s.SZesil == 10)) {
        s.SVyztuz = -1;
        s.ProselVyztuze = false;
    }
    if (s.SHlinik || s.SHlinik2 || s.SHPL1 || s.SDyha || s.SDyha2 || s.SGlas)
        return;
    if (s.SBarva1.DBarva.DDekor || (s.SDvojbarva && s.SBarva12.DBarva.DDekor)) {
        if (s.SVyztuz <= 0) {
            s.SVyztuz = 7;
            s.ProselVyztuze = true;
        }
    } else if (s.SVyztuz == 7) {
        s.SVyztuz = -1;
        s.ProselVyztuze = false;
    }
}

} // namespace qmr
