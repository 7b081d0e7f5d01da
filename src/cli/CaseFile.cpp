/*
 * Reads a design case from JSON text into a TKio by way of a table that pairs each accepted member
 * name with a setter callback. The text is parsed first, then every member name is checked against
 * the table, and only then are values converted and handed to the TKio. Small readers check the
 * JSON type and range of one value each, and adapters wrap them around TKio's member functions so
 * that the table stays declarative. Malformed text, unknown names and unsuitable values all end in
 * an ECaseFileError, which CalcDesignCase catches and reports with the file path.
 */
#include "CaseFile.h"

#include <cmath>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClassKio.h"
#include "ClassStandardFnc.h"

namespace {

using json = nlohmann::json;

// Being noreturn, this lets the value-returning readers end in a Fail call without a dummy return
// after it.
[[noreturn]] void Fail(const std::string& member, const std::string& what) {
    throw ECaseFileError("member \"" + member + "\": " + what);
}

// A real: a number, or null / the null sentinel for "not given".
bool ReadReal(const std::string& name, const json& v, double& out) {
    // On null, out is left unassigned, so callers may use it only when the result is true.
    if (v.is_null())
        return false;
    if (!v.is_number())
        Fail(name, "a number or null expected");
    out = v.get<double>();
    // The sentinel has already been written to out here; the false result is what keeps it from
    // reaching a setter.
    return !TStandardFnc::IsNullReal(out);
}

long long ReadInteger(const std::string& name, const json& v) {
    if (v.is_number_integer())
        return v.get<long long>();
    // Integers written in floating form are accepted, so 3.0 reads as 3 while 3.5 fails. The 9e15
    // bound lies just below 2^53, up to which a double holds every integer exactly, and keeps the
    // cast within long long.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
            return static_cast<long long>(d);
    }
    Fail(name, "an integer expected");
}

int ReadOrdinal(const std::string& name, const json& v, int last) {
    const long long n = ReadInteger(name, v);
    // Compared as long long before narrowing, so a huge number cannot wrap into the valid range.
    // With last = 5, the values 0 to 5 pass and 6 fails.
    if (n < 0 || n > last)
        Fail(name, "ordinal out of range 0.." + std::to_string(last));
    return static_cast<int>(n);
}

bool ReadBool(const std::string& name, const json& v) {
    if (!v.is_boolean())
        Fail(name, "true or false expected");
    return v.get<bool>();
}

// Reals of a fixed-size array; `nullValue` stands in for a null element.
std::vector<double> ReadArray(const std::string& name, const json& v, std::size_t count, bool allowNull,
                              double nullValue) {
    // The exact length is enforced here, which lets callers copy or index count elements without
    // checking again.
    if (!v.is_array() || v.size() != count)
        Fail(name, "an array of " + std::to_string(count) + " numbers expected");
    std::vector<double> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const json& e = v[i];
        if (e.is_number()) {
            out[i] = e.get<double>();
            // The sentinel is replaced only when nulls are allowed; otherwise it passes through as
            // an ordinary number.
            if (allowNull && TStandardFnc::IsNullReal(out[i]))
                out[i] = nullValue;
        } else if (allowNull && e.is_null()) {
            out[i] = nullValue;
        } else {
            Fail(name, "element " + std::to_string(i) + " is not a number");
        }
    }
    return out;
}

// An empty string gives the character 0 rather than an error.
char16_t ReadChar(const std::string& name, const json& v) {
    if (!v.is_string())
        Fail(name, "a string of one character expected");
    const std::string s = v.get<std::string>();
    if (s.empty())
        return 0;
    // One UTF-8 encoded character of the basic multilingual plane.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80 && s.size() == 1)
        return b0;
    // The lead byte gives the sequence length, and the size must match it, so a second character
    // is rejected. For example, the bytes C3 84 give (3 << 6) | 4 = 0xC4. Four-byte sequences
    // match no branch and fail, since they do not fit one char16_t.
    if ((b0 & 0xE0) == 0xC0 && s.size() == 2)
        return static_cast<char16_t>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[1]) & 0x3F));
    if ((b0 & 0xF0) == 0xE0 && s.size() == 3)
        return static_cast<char16_t>(((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[1]) & 0x3F) << 6) |
                                     (static_cast<unsigned char>(s[2]) & 0x3F));
    Fail(name, "a string of one character expected");
}

using Setter = std::function<void(const std::string&, const json&, TKio&)>;

// A null member skips the setter, so the TKio keeps the value it had before.
Setter Real(void (TKio::*set)(double)) {
    return [set](const std::string& n, const json& v, TKio& k) {
        double d;
        if (ReadReal(n, v, d))
            (k.*set)(d);
    };
}

Setter ShortInt(void (TKio::*set)(std::int8_t)) {
    return [set](const std::string& n, const json& v, TKio& k) {
        double d;
        if (ReadReal(n, v, d)) {
            // Checked before the conversion, because NaN and infinity have no integer value to
            // truncate to.
            if (!std::isfinite(d))
                Fail(n, "a finite number expected");
            (k.*set)(TruncToShortInt(d));
        }
    };
}

// Unlike the real-valued members, a null is an error here, as it is for the enum members.
Setter Bool(void (TKio::*set)(bool)) {
    return [set](const std::string& n, const json& v, TKio& k) { (k.*set)(ReadBool(n, v)); };
}

// The cast to E checks nothing itself, so last must be the highest ordinal of the enum; extending
// the enum means raising the number in the table too.
template <typename E> Setter Enum(void (TKio::*set)(E), int last) {
    return [set, last](const std::string& n, const json& v, TKio& k) {
        (k.*set)(static_cast<E>(ReadOrdinal(n, v, last)));
    };
}

struct Field {
    const char* name;
    Setter set;
};

// The table is built once, on the first call. Its order is also the order in which ReadDesignCase
// calls the setters.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"Ff_ck", ShortInt(&TKio::SetF_ck)},
        {"Fh_br", Real(&TKio::SetH_br)},
        {"Fl_br", Real(&TKio::SetL_br)},
        {"Ff", Real(&TKio::SetF)},
        {"Fl_0", Real(&TKio::SetL_0)},
        {"Fx", Real(&TKio::SetX)},
        {"Fe_", Real(&TKio::SetE_)},
        {"Fh1", Real(&TKio::SetH1)},
        {"FModelLengthMethod", Enum(&TKio::SetModelLengthMethod, 5)},
        {"FModelSpecialLength", Real(&TKio::SetModelSpecialLength)},
        {"FL", Real(&TKio::SetL)},
        {"FModel",
         [](const std::string& n, const json& v, TKio& k) {
             // An integer outside 1 to 9 falls back to model 1 instead of failing, so 12 selects
             // 1; null or a fraction still fails. The range test precedes the narrowing to int.
             const long long m = ReadInteger(n, v);
             k.SetModel(m >= 1 && m <= 9 ? static_cast<int>(m) : 1);
         }},
        {"FModelAutomatic", Bool(&TKio::SetModelAutomatic)},
        {"FDetached", Bool(&TKio::SetDetached)},
        {"Fx_w", Real(&TKio::SetX_w)},
        {"Fh_w", Real(&TKio::SetH_w)},
        {"Fh_g", Real(&TKio::SetH_g)},
        {"FBuildingArea", [](const std::string& n, const json& v, TKio& k) { k.SetBuildingArea(ReadChar(n, v)); }},
        {"FBuilding_h", Real(&TKio::SetBuilding_h)},
        {"FBuilding_d", Real(&TKio::SetBuilding_d)},
        {"Fq_p", Real(&TKio::SetQ_p)},
        {"FDelta_T", Real(&TKio::SetDelta_T)},
        {"FH_1k", Real(&TKio::SetH_1k)},
        {"Fa_1z", Real(&TKio::SetA_1z)},
        {"FH_2k", Real(&TKio::SetH_2k)},
        {"Fa_2z", Real(&TKio::SetA_2z)},
        {"FV_1k", Real(&TKio::SetV_1k)},
        {"Fa_1y", Real(&TKio::SetA_1y)},
        {"FV_2k", Real(&TKio::SetV_2k)},
        {"Fa_2y", Real(&TKio::SetA_2y)},
        {"FModalityAdjustable", Bool(&TKio::SetModalityAdjustable)},
        {"FW_p", Real(&TKio::SetW_p)},
        {"FW_n", Real(&TKio::SetW_n)},
        {"FW_international", Bool(&TKio::SetW_International)},
        {"FAnchorVersion", Enum(&TKio::SetAnchorVersion, 2)},
        {"FAnchoringBaseCrackedConcrete", Bool(&TKio::SetAnchoringBaseCrackedConcrete)},
        {"Ff_ck_CeilingTile", ShortInt(&TKio::SetF_ck_CeilingTile)},
        {"FFixturesSpecialScrews", Bool(&TKio::SetFixturesSpecialScrews)},
        {"FFixturesStainlessSteel", Bool(&TKio::SetFixturesStainlessSteel)},
        {"FBuildingHeight", Enum(&TKio::SetBuildingHeight, 3)},
        {"FWindZone", Enum(&TKio::SetWindZone, 4)},
        {"FRegion", Enum(&TKio::SetRegion, 5)},
        {"FConservativeAssumptionDetached", Bool(&TKio::SetConservativeAssumptionDetached)},
        {"FConservativeAssumptionNotDetached", Bool(&TKio::SetConservativeAssumptionNotDetached)},
        {"Ff_yk", Real(&TKio::SetF_yk)},
        {"Ff_ysk", Real(&TKio::SetF_ysk)},
        {"Ff_yck", Real(&TKio::SetF_yck)},
        {"Ff_ywk", Real(&TKio::SetF_ywk)},
        {"Fredf_ybk", Real(&TKio::SetRedf_ybk)},
        {"Ff_ytk", Real(&TKio::SetF_ytk)},
        {"Ff_usk", Real(&TKio::SetF_usk)},
        {"Ff_uck", Real(&TKio::SetF_uck)},
        {"Fl_l", Real(&TKio::SetL_l)},
        {"Fl_l_thrustBearingToFontEdge", Real(&TKio::SetL_l_thrustBearingToFontEdge)},
        {"FZLineStandard", Bool(&TKio::SetZLineStandard)},
        {"Ff_t_", Real(&TKio::SetF_t_)},
        {"Fg_t", Real(&TKio::SetG_t)},
        {"FLKio",
         [](const std::string& n, const json& v, TKio& k) {
             // Exactly eight numbers are required and null elements are rejected.
             const auto a = ReadArray(n, v, 8, false, 0);
             TKIOL l;
             std::copy(a.begin(), a.end(), l.begin());
             k.SetLKio(l);
         }},
        {"FLws",
         [](const std::string& n, const json& v, TKio& k) {
             const auto a = ReadArray(n, v, 8, false, 0);
             TKIOL l;
             std::copy(a.begin(), a.end(), l.begin());
             k.SetLws(l);
         }},
        {"FSpecialAnchor",
         [](const std::string& n, const json& v, TKio& k) {
             // As the project reader does: a null value reads as 0.
             const auto a = ReadArray(n, v, TKIOSpecialAnchor::FieldCount, true, 0);
             TKIOSpecialAnchor s;
             // The array order must match the index order of TKIOSpecialAnchor::Field.
             for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)
                 s.Field(i) = a[i];
             k.SetSpecialAnchor(s);
         }},
        {"FSelectedKIOResultModel",
         [](const std::string& n, const json& v, TKio&) {
             // The saved pick is only checked for its type and then dropped; the member is listed
             // so that a file containing it is not refused as unknown.
             if (!v.is_null())
                 ReadInteger(n, v);
         }},
        {"FSelectedKIOResultLength",
         [](const std::string& n, const json& v, TKio&) {
             double d;
             ReadReal(n, v, d);
         }},
    };
    return fields;
}

} // namespace

// Members absent from the text leave the TKio as it was. A bad value throws after the setters of
// earlier table entries have run, so the TKio may then be partly filled and should be discarded.
void ReadDesignCase(const std::string& text, TKio& kio) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Parser errors are rethrown as ECaseFileError so that callers need to handle just one
        // exception type.
        throw ECaseFileError(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object())
        throw ECaseFileError("the design case must be a JSON object");
    const auto& fields = Fields();
    // All names are checked before the first setter runs, so a misspelled member is reported while
    // the TKio is still unchanged.
    for (auto it = root.begin(); it != root.end(); ++it) {
        bool known = false;
        for (const Field& f : fields)
            known = known || it.key() == f.name;
        if (!known)
            Fail(it.key(), "unknown member");
    }
    // Walking the table rather than the JSON object makes the setter order independent of how the
    // file orders its members.
    for (const Field& f : fields) {
        const auto it = root.find(f.name);
        if (it != root.end())
            f.set(f.name, *it, kio);
    }
}
