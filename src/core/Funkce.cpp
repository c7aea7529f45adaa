/*
 * Implements the shared helpers declared in Funkce.h as free functions without shared state. The
 * character-aware routines build on CharLen, which measures one UTF-8 character, and Bounds, which
 * lists character offsets so that 1-based character positions map to byte offsets. Invalid bytes
 * count as single characters throughout. Word wrapping runs through FirstBreak, which both
 * WrapText and Vrat2 use. Rounding works on the raw fixed-point value of Currency, the working-day
 * calendar combines a computed Easter date with fixed holidays, and the file readers feed the
 * base64 encoder through ReadAllBytes.
 */
#include "core/Funkce.h"

#include "core/Clock.h"
#include "core/DateCore.h"
#include "core/Errors.h"
#include "core/Messages.h"
#include "core/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>
#include <vector>

namespace qmr {

bool ReadAllBytes(const std::string &FileName, std::string &Bytes)
{
    Bytes.clear();
    // O_NONBLOCK keeps the open itself from waiting on a FIFO with no writer; the fstat check
    // below then rejects anything that is not a regular file before a read could block.
    const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    // errno is saved before close and restored after it, because close may overwrite it and
    // callers report the failure through errno.
    if (err != 0) {
        ::close(fd);
        errno = err;
        return false;
    }
    // After a successful fdopen the stream owns the descriptor, so the fclose below closes it; on
    // failure the descriptor is still open and is closed here.
    std::FILE *f = ::fdopen(fd, "rb");
    if (!f) {
        err = errno;
        ::close(fd);
        errno = err;
        return false;
    }
    char buf[65536];
    std::size_t n = 0;
    // Reads in 64 KiB blocks until fread returns 0, which happens at end of file or on an error;
    // ferror tells the two apart.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        Bytes.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    // errno is captured before fclose, which could change it.
    err = errno;
    std::fclose(f);
    if (failed) {
        errno = err;
        return false;
    }
    return true;
}


namespace {

// --- UTF-8 ---------------------------------------------------------------------------

// Bytes of the character at i (1 for a byte that is no valid UTF-8).
std::size_t CharLen(const std::string &s, std::size_t i)
{
    // Lead bytes 0xC2–0xDF, 0xE0–0xEF and 0xF0–0xF4 start 2-, 3- and 4-byte sequences; 0x80–0xC1
    // and 0xF5 and above are never lead bytes, so they count as one invalid byte. For example,
    // 0xC3 0xA9 gives n = 2.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 1;
    }
    // A sequence cut off by the end of the string falls back to one byte, so the caller steps over
    // its lead byte and then treats the remaining bytes one at a time.
    if (i + n > s.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong 3-byte forms below U+0800 and the surrogate range, and 4-byte forms below
    // U+10000 or beyond U+10FFFF; 2-byte overlongs are already excluded by the 0xC2 lower bound.
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
        return 1;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))
        return 1;
    return n;
}

// Byte offsets of the characters of s, followed by s.size().
std::vector<std::size_t> Bounds(const std::string &s)
{
    // Callers use b.size() - 1 as the character count and b[k + 1] - b[k] as the byte length of
    // character k; reserving s.size() + 1 covers the all-ASCII case, the largest possible.
    std::vector<std::size_t> b;
    b.reserve(s.size() + 1);
    for (std::size_t i = 0; i < s.size(); i += CharLen(s, i))
        b.push_back(i);
    b.push_back(s.size());
    return b;
}

bool IsBlank(char c)
{
    // Compares as unsigned so bytes of multibyte UTF-8 characters (0x80 and above) never count as
    // blank; control characters do.
    return static_cast<unsigned char>(c) <= 32;
}

// --- Files and base64 ----------------------------------------------------------------

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::string &in)
{
    std::string out;
    // Each started group of three bytes becomes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        // Three bytes form a 24-bit value that is cut into four 6-bit indexes into kAlphabet.
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8) | static_cast<unsigned char>(in[i + 2]);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    // A tail of one byte gives two symbols and "==", a tail of two bytes gives three symbols and
    // "="; missing bytes are taken as zero.
    const std::size_t rest = in.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(in[i + 1]) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// --- Line breaking -------------------------------------------------------------------

struct Break {
    bool found = false;
    std::size_t lineEnd = 0;   // bytes of the line without its break character or CRLF
    std::size_t lineKeep = 0;  // bytes of the line as it stays in wrapped text
    std::size_t nextStart = 0; // first byte of the next line
};

bool IsBreakChar(char c)
{
    return c == ' ' || c == '-' || c == '\t';
}

// The first line break of s wrapped at L characters: after the last break character
// that keeps the line (with it) within L characters, or after the first one beyond when
// there is none; a break character that begins the text does not count. A CRLF already
// in the text ends the line. No break when nothing would follow it.
Break FirstBreak(const std::string &s, int L)
{
    // Works on character indexes so that L counts characters, mapping back to byte offsets through
    // b only when building the result.
    const std::vector<std::size_t> b = Bounds(s);
    const std::size_t n = b.size() - 1;
    std::size_t breakAt = 0; // character index of the break character; 0 = none
    for (std::size_t p = 0; p < n; ++p) {
        const char c = s[b[p]];
        // A CRLF ends the line at once, before any width check, so a short line stays as written;
        // a CRLF that ends the text gives no break.
        if (c == '\r' && p + 1 < n && s[b[p + 1]] == '\n') {
            if (p + 2 >= n)
                return {};
            return {true, b[p], b[p], b[p + 2]};
        }
        // breakAt keeps moving to the latest break character, so once p + 1 reaches L the line
        // ends at the last one that fits; index 0 never counts because 0 means none.
        if (b[p + 1] - b[p] == 1 && IsBreakChar(c))
            breakAt = p;
        // For "ab cd ef" with L = 4, the space at index 2 is recorded, and at p = 3 the line would
        // reach 4 characters, so the result is {true, 2, 3, 3}: "ab" without its space, "ab " with
        // it, and the next line starts at "cd". With no break character within L, the first one
        // found later meets this test at once.
        if (static_cast<long long>(p) + 1 >= L && breakAt > 0) {
            // A break character that is the last character would leave an empty next line, so no
            // break is reported.
            if (breakAt + 1 >= n)
                return {};
            return {true, b[breakAt], b[breakAt + 1], b[breakAt + 1]};
        }
    }
    return {};
}

std::string WrapText(const std::string &s, int L)
{
    // Each pass cuts one line off rest and appends it with its break character kept and CRLF after
    // it; when FirstBreak finds no further break, the remainder is appended as the last line.
    std::string out;
    std::string rest = s;
    for (;;) {
        const Break br = FirstBreak(rest, L);
        if (!br.found)
            break;
        out.append(rest, 0, br.lineKeep);
        out += "\r\n";
        rest.erase(0, br.nextStart);
    }
    return out + rest;
}

} // namespace

// --- Characters ------------------------------------------------------------------------

std::string CharToUtf8(char32_t C)
{
    std::string out;
    text::AppendUtf8(C, out);
    return out;
}

int CharCount(const std::string &S)
{
    // Counts by CharLen steps, so each invalid byte adds one.
    int n = 0;
    for (std::size_t i = 0; i < S.size(); i += CharLen(S, i))
        ++n;
    return n;
}

std::string SubStr(const std::string &S, int Index, int Count)
{
    // A start below 1 is moved to 1 without shortening Count, so SubStr("abc", 0, 2) gives "ab".
    if (Index < 1)
        Index = 1;
    if (Count <= 0)
        return {};
    const std::vector<std::size_t> b = Bounds(S);
    const long long n = static_cast<long long>(b.size()) - 1;
    const long long from = Index - 1;
    if (from >= n)
        return {};
    // The end is clipped to the character count: SubStr("abcde", 4, 10) gives from = 3 and to = 5,
    // which is "de".
    const long long to = std::min<long long>(n, from + Count);
    return S.substr(b[from], b[to] - b[from]);
}

std::u32string MalaPismena(const std::string &S)
{
    std::u32string out = Znaky(S);
    // ASCII and Latin-1 capitals lie 32 below their lower-case letters, with U+00D7 (the
    // multiplication sign) excluded. In Latin Extended-A the pairs are adjacent: capitals are even
    // in U+0100–U+0137 and U+014A–U+0177, so setting bit 0 lowers them, and odd in U+0139–U+0148
    // and U+0179–U+017E, so adding 1 does. U+0141 becomes U+0142.
    for (char32_t &cp : out) {
        if (cp >= U'A' && cp <= U'Z')
            cp += 32;
        else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            cp += 32;
        else if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
            cp |= 1u;
        else if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && (cp & 1u))
            cp += 1;
    }
    return out;
}

std::u32string Znaky(const std::string &S)
{
    std::u32string out;
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size();) {
        const std::size_t n = CharLen(S, i);
        const auto c = static_cast<unsigned char>(S[i]);
        if (n == 1) {
            // An invalid byte maps to U+DC00 + byte, a code that no accepted sequence produces
            // because CharLen rejects surrogates.
            out.push_back(c < 0x80 ? char32_t(c) : char32_t(0xDC00 + c));
        } else {
            // CharLen has already checked the sequence, so the lead byte's payload bits and six
            // bits from each continuation byte are assembled without further checks.
            char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
            for (std::size_t k = 1; k < n; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(S[i + k]) & 0x3F);
            out.push_back(cp);
        }
        i += n;
    }
    return out;
}

int CharPos(const std::string &Sub, const std::string &S)
{
    // The byte-size test is only an early exit; the search compares bytes only at character
    // starts, so CharPos("c", "ąbc") gives 3 and no match inside a multibyte character is
    // reported.
    if (Sub.empty() || Sub.size() > S.size())
        return 0;
    const std::vector<std::size_t> b = Bounds(S);
    for (std::size_t k = 0; k + 1 < b.size(); ++k)
        if (S.compare(b[k], Sub.size(), Sub) == 0)
            return static_cast<int>(k) + 1;
    return 0;
}

std::string TrimLeft(const std::string &S)
{
    std::size_t i = 0;
    while (i < S.size() && IsBlank(S[i]))
        ++i;
    return S.substr(i);
}

std::string TrimRight(const std::string &S)
{
    std::size_t n = S.size();
    while (n > 0 && IsBlank(S[n - 1]))
        --n;
    return S.substr(0, n);
}

std::string Trim(const std::string &S)
{
    return TrimLeft(TrimRight(S));
}

// --- Strings ---------------------------------------------------------------------------

std::string Replicate(char32_t C, int Pocet)
{
    std::string out;
    if (Pocet <= 0)
        return out;
    const std::string c = CharToUtf8(C);
    out.reserve(c.size() * static_cast<std::size_t>(Pocet));
    for (int i = 0; i < Pocet; ++i)
        out += c;
    return out;
}

std::string Spaces(int Pocet)
{
    return Replicate(U' ', Pocet);
}

bool Empty(const std::string &S)
{
    // An empty string counts as blank.
    for (char c : S)
        if (!IsBlank(c))
            return false;
    return true;
}

std::string ComprStr(const std::string &S, char32_t C)
{
    const std::string c = CharToUtf8(C);
    std::string out;
    out.reserve(S.size());
    // Compares whole characters, so a multibyte C is removed only where a complete character
    // equals it.
    for (std::size_t i = 0; i < S.size();) {
        const std::size_t len = CharLen(S, i);
        if (S.compare(i, len, c) != 0)
            out.append(S, i, len);
        i += len;
    }
    return out;
}

std::string Nepodtr(const std::string &S, char32_t C)
{
    const std::string c = CharToUtf8(C);
    std::string out;
    out.reserve(S.size() + 8);
    for (std::size_t i = 0; i < S.size();) {
        const std::size_t len = CharLen(S, i);
        out.append(S, i, len);
        // The doubled copy follows the original: Nepodtr("a&b", '&') gives "a&&b".
        if (S.compare(i, len, c) == 0)
            out += c;
        i += len;
    }
    return out;
}

std::string PadR(const std::string &S, int L, char32_t C)
{
    // Blanks are trimmed before counting, so PadR("ab  ", 4, '.') gives "ab.."; a string of L
    // characters or more comes back trimmed but not shortened.
    std::string t = TrimRight(S);
    const int n = CharCount(t);
    if (n < L)
        t += Replicate(C, L - n);
    return t;
}

std::string PadL(const std::string &S, int L, char32_t C)
{
    std::string t = TrimLeft(S);
    const int n = CharCount(t);
    if (n < L)
        t.insert(0, Replicate(C, L - n));
    return t;
}

std::string Left(const std::string &S, int N)
{
    // Left("abcdef", 3) gives "abc"; a shorter S goes through PadR and so loses its trailing
    // blanks before the spaces are added.
    if (CharCount(S) > N)
        return SubStr(S, 1, N);
    return PadR(S, N, U' ');
}

std::string Right(const std::string &S, int N)
{
    const int n = CharCount(S);
    // For n = 6 and N = 2 the start is 6 - 2 + 1 = 5, which gives the last two characters.
    if (n > N)
        return SubStr(S, n - N + 1, N);
    return PadR(S, N, U' ');
}

std::string SeparateLeft(const std::string &Value, const std::string &Delimiter)
{
    // An empty Delimiter is treated as not found and returns Value whole, since find would
    // otherwise match it at 0.
    const std::size_t p = Delimiter.empty() ? std::string::npos : Value.find(Delimiter);
    return p == std::string::npos ? Value : Value.substr(0, p);
}

std::string SeparateRight(const std::string &Value, const std::string &Delimiter)
{
    const std::size_t p = Delimiter.empty() ? std::string::npos : Value.find(Delimiter);
    return p == std::string::npos ? Value : Value.substr(p + Delimiter.size());
}

int PosledniStr(const std::string &Str, const std::string &Val)
{
    if (Val.empty() || Val.size() > Str.size())
        return 0;
    const std::vector<std::size_t> b = Bounds(Str);
    // Walks the character starts from the last one down, so the first match found is the last
    // occurrence: PosledniStr("a.b.c", ".") gives 4.
    for (std::size_t k = b.size() - 1; k-- > 0;)
        if (Str.compare(b[k], Val.size(), Val) == 0)
            return static_cast<int>(k) + 1;
    return 0;
}

std::vector<std::string> RadkyMemo(const std::string &Text)
{
    std::vector<std::string> radky;
    std::size_t od = 0;
    // The loop stops once od reaches the end, so "a\r\nb\n" gives "a" and "b" with no empty third
    // line.
    while (od < Text.size()) {
        const std::size_t nl = Text.find('\n', od);
        std::string r = Text.substr(od, nl == std::string::npos ? std::string::npos : nl - od);
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
        radky.push_back(std::move(r));
        if (nl == std::string::npos)
            break;
        od = nl + 1;
    }
    return radky;
}

std::string JenJmeno(const std::string &S)
{
    // Takes the last '.' anywhere in S; without one, S is returned whole.
    const std::size_t p = S.rfind('.');
    return p == std::string::npos ? S : S.substr(0, p);
}

bool Vrat2(const std::string &S, int L, std::string &S1, std::string &S2)
{
    // Only a text longer than L characters is split; S1 takes lineEnd, so it drops the break
    // character, and the remainder from nextStart is wrapped again at L.
    if (CharCount(S) > L) {
        const Break br = FirstBreak(S, L);
        if (br.found) {
            S1 = S.substr(0, br.lineEnd);
            S2 = WrapText(S.substr(br.nextStart), L);
            return true;
        }
    }
    S1.clear();
    S2 = S;
    return false;
}

// --- Conversions and rounding ----------------------------------------------------------

int MyStrToInt(const std::string &Text)
{
    // Spaces are removed first, so "1 000" parses as 1000; a lone sign leaves ok false and throws.
    const std::string s = ComprStr(Text, U' ');
    if (s.empty())
        return 0;
    std::size_t i = 0;
    bool neg = false;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        i = 1;
    }
    long long v = 0;
    bool ok = i < s.size();
    for (; ok && i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            ok = false;
            break;
        }
        v = v * 10 + (s[i] - '0');
        // Stopping above 2147483648 keeps v from overflowing yet still admits -2147483648; the
        // range check below then rejects +2147483648.
        if (v > 2147483648LL)
            ok = false;
    }
    if (ok && (neg ? -v : v) >= std::numeric_limits<int>::min() && (neg ? -v : v) <= std::numeric_limits<int>::max())
        return static_cast<int>(neg ? -v : v);
    throw EConvertError("'" + s + "' is not a valid integer value");
}

namespace {

double StrToDateIn(const std::string &Text, int CurrentYear)
{
    const std::string s = ComprStr(Text, U' ');
    double v = 0;
    // TryParseDate uses CurrentYear for a missing or two-digit year.
    if (!TryParseDate(s, v, CurrentYear))
        throw EConvertError("'" + s + "' is not a valid date");
    return v;
}

} // namespace

double MyStrToDate(const std::string &Text)
{
    return StrToDateIn(Text, SystemCurrentYear());
}

double MyStrToDate(const std::string &Text, const Clock &Hodiny)
{
    return StrToDateIn(Text, YearOf(Hodiny.Today()));
}

std::string MyCurrStr(Currency Cislo, int Delka)
{
    // With four decimals in Raw, a / 100 gives whole cents and the remainder decides the rounding:
    // raw 1234550 gives 12345 + 1 cents, printed as "123,46".
    const std::int64_t r = Cislo.Raw();
    const bool neg = r < 0;
    // The magnitude is taken in unsigned arithmetic, which also covers the most negative raw
    // value.
    const unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(r) : static_cast<unsigned long long>(r);
    // Whole cents, halves away from zero.
    const unsigned long long cents = a / 100 + (a % 100 >= 50 ? 1 : 0);
    const std::string digits = std::to_string(cents / 100);
    std::string s;
    // A negative amount that rounds to 0,00 gets no minus sign.
    if (neg && cents > 0)
        s = "-";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before each group of three digits counted from the right: 1234567 becomes
        // "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            s += ' ';
        s += digits[i];
    }
    const unsigned frac = static_cast<unsigned>(cents % 100);
    s += ',';
    s += static_cast<char>('0' + frac / 10);
    s += static_cast<char>('0' + frac % 10);
    return PadL(s, Delka, U' ');
}

long double DesetNaX(int X)
{
    if (X <= 1)
        return 10.0L;
    long double v = 1.0L;
    for (int i = 0; i < X; ++i)
        v *= 10.0L;
    return v;
}

Currency Nahoru050Curr(Currency n)
{
    // Works in 128 bits so that r ± 4999 cannot overflow; 5000 raw units are 0.50. Raw 12001 gives
    // (12001 + 4999) / 5000 = 3, which is 15000, or 1.50; a result outside the 64-bit range
    // returns n unchanged.
    const __int128 r = n.Raw();
    const __int128 k = r >= 0 ? (r + 4999) / 5000 : (r - 4999) / 5000;
    const __int128 v = k * 5000;
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        return n;
    return Currency::FromRaw(static_cast<std::int64_t>(v));
}

namespace {

// Nearest multiple of nZ, halves away from zero, in floating point.
long double ZaokrLD(long double n, long double nZ)
{
    // n = 25 with nZ = 10 gives trunc(3.0) * 10 = 30, n = -25 gives -30, and n = 24 gives
    // trunc(2.9) * 10 = 20.
    const long double k = n >= 0 ? std::trunc((n + nZ / 2) / nZ) : std::trunc((n - nZ / 2) / nZ);
    return k * nZ;
}

} // namespace

Currency ZaokrCurr(Currency n, int nZ)
{
    if (nZ <= 0)
        return n;
    // With nZ = 10, 1234.56 becomes 1230.
    return Currency::FromLD(ZaokrLD(n.ToLD(), static_cast<long double>(nZ)));
}

Currency ZaokrDM(Currency n, int nZ)
{
    // DesetNaX returns 10 for an nZ of 1 or less, so those round to one decimal; an nZ above 5 is
    // capped at 5.
    const long double c = DesetNaX(std::min(nZ, 5));
    // n × c in whole units (exact: c only shifts the four decimals), rounded to units.
    const long double k = ZaokrLD(static_cast<long double>(n.Raw()) * c / Currency::Scale, 1.0L);
    return Currency::FromScaled(k * Currency::Scale / c);
}

bool IsLess(Currency a, Currency b)
{
    // A zero a is never less, even against a positive b.
    return !a.IsZero() && a < b;
}

bool IsLess(double a, double b)
{
    return a != 0 && a < b;
}

// --- Working-day calendar --------------------------------------------------------------

double Velikonoce(int Rok)
{
    // Computes the month and day of Easter Sunday from the century c and the year's place n in the
    // 19-year cycle; month comes out as 3 or 4, and day lies within that month.
    const int c = Rok / 100;
    const int n = Rok % 19;
    const int k = (c - 17) / 25;
    int i = (c - c / 4 - (c - k) / 3 + 19 * n + 15) % 30;
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    const int j = (Rok + Rok / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    double sunday = 0;
    // A date that cannot be encoded returns 0; otherwise adding one day turns Sunday into Monday.
    if (!TryEncodeDate(Rok, month, day, sunday))
        return 0;
    return sunday + 1;
}

bool JeSvatek(double Datum)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Datum, y, m, d);
    // Each pair is {day, month}, matched against d and m.
    static constexpr int fixed[][2] = {{1, 1},   {1, 5},   {8, 5},   {5, 7},   {6, 7},  {28, 9},
                                       {28, 10}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
    for (const auto &f : fixed)
        if (f[0] == d && f[1] == m)
            return true;
    // Truncating drops the time of day, and the range monday - 3 to monday covers Good Friday,
    // Saturday, Easter Sunday and Monday.
    const double day = std::trunc(Datum);
    const double monday = Velikonoce(y);
    return day >= monday - 3 && day <= monday;
}

bool JePracovni(double Datum)
{
    // DayOfWeek values 1 and 7 are taken as the two weekend days.
    const int dow = DayOfWeek(Datum);
    if (dow == 1 || dow == 7)
        return false;
    return !JeSvatek(Datum);
}

double DejTermin(int n, double Datum)
{
    // Counts only working days, so from a Friday with n = 1 the result is the next Monday, or
    // later when that is a holiday; the fraction of Datum is kept.
    while (n > 0) {
        Datum += 1;
        if (JePracovni(Datum))
            --n;
    }
    return Datum;
}

// --- E-mail ------------------------------------------------------------------------------

bool StrIsRFC(const std::string &S)
{
    static constexpr char specials[] = "()<>,;:\\\"[]";
    for (char ch : S) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Works byte by byte, so any non-ASCII byte, including each byte of a UTF-8 character,
        // fails the check.
        if (c < 32 || c >= 127)
            return false;
        if (std::strchr(specials, ch) != nullptr)
            return false;
    }
    return true;
}

namespace {

bool MailOk(const std::string &a)
{
    // The checks run in order: an '@', no space, no "..", non-empty local and domain parts without
    // a leading or trailing dot, a single '@', allowed characters, then a dot in the domain.
    const std::size_t at = a.find('@');
    if (at == std::string::npos)
        return false;
    if (a.find(' ') != std::string::npos)
        return false;
    if (a.find("..") != std::string::npos)
        return false;
    const std::string local = a.substr(0, at);
    const std::string domain = a.substr(at + 1);
    if (local.empty() || domain.empty())
        return false;
    if (local.front() == '.' || local.back() == '.' || domain.front() == '.' || domain.back() == '.')
        return false;
    if (domain.find('@') != std::string::npos)
        return false;
    if (!StrIsRFC(local) || !StrIsRFC(domain))
        return false;
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Top-level domains have two letters or more (".info", ".online" are as valid as
    // ".pl"); a DNS label has at most 63.
    const std::size_t tld = domain.size() - dot - 1;
    return tld >= 2 && tld <= 63;
}

} // namespace

bool KontrMail(const std::string &Adr, bool Nahlas, Messages &Zpravy)
{
    // The address is trimmed before checking, so leading or trailing blanks are not an error.
    const bool ok = MailOk(Trim(Adr));
    if (!ok && Nahlas)
        Zpravy.Chyba("Quilmar", "Mail address error!");
    return ok;
}

// --- Base64 --------------------------------------------------------------------------------

std::string StringTo64(const std::string &S)
{
    return Base64(S);
}

bool TextSouborToString64(const std::string &FileName, std::string &S)
{
    S.clear();
    std::string bytes;
    if (!ReadAllBytes(FileName, bytes))
        return false;
    std::string text;
    // A UTF-8 byte order mark is dropped; text that is neither marked nor valid UTF-8 is converted
    // from Windows-1250.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text = bytes.substr(3);
    else if (text::IsValidUtf8(bytes))
        text = std::move(bytes);
    else
        text = text::Cp1250ToUtf8(bytes);

    // Every line (ended by CRLF, LF or CR, or by the end of the file) followed by CRLF.
    std::string joined;
    joined.reserve(text.size() + text.size() / 16 + 2);
    std::size_t i = 0;
    // CRLF counts as one break and a lone CR or LF as one each: "a\nb" becomes "a\r\nb\r\n", and
    // "a\r\rb" keeps an empty line in between. An empty file gives an empty result and still
    // returns true.
    while (i < text.size()) {
        const std::size_t e = text.find_first_of("\r\n", i);
        if (e == std::string::npos) {
            joined.append(text, i, std::string::npos);
            joined += "\r\n";
            break;
        }
        joined.append(text, i, e - i);
        joined += "\r\n";
        i = e + ((text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ? 2 : 1);
    }
    S = StringTo64(joined);
    return true;
}

bool BinSouborToString64(const std::string &FileName, std::string &S)
{
    std::string bytes;
    // A read failure throws with the system's error text for errno, where TextSouborToString64
    // returns false.
    if (!ReadAllBytes(FileName, bytes))
        throw EFileError("Nie można odczytać pliku \"" + FileName + "\": " + std::strerror(errno));
    S = Base64(bytes);
    return true;
}

std::string String64ToBytes(const std::string &S)
{
    std::string out;
    unsigned acc = 0;
    int bits = 0;
    int symbols = 0;
    int pad = 0;
    for (char ch : S) {
        // Whitespace is skipped anywhere; each '=' is only counted, and any alphabet symbol after
        // one is rejected.
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')
            continue;
        if (ch == '=') {
            ++pad;
            continue;
        }
        // The NUL test keeps strchr from matching the terminator of kAlphabet.
        const char *p = ch ? std::strchr(kAlphabet, ch) : nullptr;
        if (p == nullptr || pad > 0)
            throw EConvertError("Invalid base64 text");
        // Each symbol adds six bits, and a byte is emitted whenever eight are pending: two symbols
        // (12 bits) give one byte with four bits dropped, three give two bytes, and four give
        // three.
        acc = (acc << 6) | static_cast<unsigned>(p - kAlphabet);
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    // A single symbol left in a group cannot form a byte; when padding is present, symbols and '='
    // together must fill whole groups of four, while unpadded input needs only a valid symbol
    // count.
    if (symbols % 4 == 1 || pad > 2 || (pad > 0 && (symbols + pad) % 4 != 0))
        throw EConvertError("Invalid base64 text");
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace qmr
