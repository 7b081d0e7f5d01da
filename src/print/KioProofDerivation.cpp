/*
 * Writes out how a proof's values come about, as symbol, formula, formula with numbers and result.
 * The formulas are text and nothing is calculated from them: each step's number is a term recorded
 * by the calculation run, so kSteps has to follow the formulas of the calculation.
 * WriteDerivations picks the proofs with ProofsToDerive, has DerivationOf turn each into lines
 * through StepOf and Substitute, and sets those lines as blocks of rows. Terms come from the run,
 * while acting value, resistance and verdict come from the picked result's own table. Without a
 * run the result lines and verdicts are still printed.
 */
#include "KioProofDerivation.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ClassKio.h"
#include "ClassKioPrintOut.h"
#include "KioFlowWriter.h"
#include "KioProofAppendix.h"
#include "KioProofCatalogue.h"

namespace kio::print {

using report::THAlign;
namespace proofs = kio::proofs;

namespace {

// Symbols and formulas hold Greek letters, superscripts and signs such as "√", so the bytes have
// to be decoded as UTF-8. The explicit size is needed because a string_view need not end in a null
// character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A step of a derivation: the term `symbol` as its formula forms it from other terms, written with the
// other terms' symbols in braces. Where `when` names a term, the step applies while that term lies in
// [low, high]; the first step that applies is printed.
struct TStep {
    // The list merely refers to its array, which lives as long as the kSteps entry
    // brace-initialised with it. A TStep that is assigned a temporary list would be left with a
    // dangling reference.
    std::initializer_list<ProofKey> proofs;
    // Has to match the recorded symbol character for character, markup included, because StepOf
    // compares the strings. A spelling that differs turns the step into a plain input value in
    // print.
    const char* symbol;
    // Each name in braces has to be a term recorded for every proof listed, otherwise Substitute
    // fails and the value is listed among the inputs. Numbers are written with a decimal point,
    // which Localised converts.
    const char* formula;
    // Null means that the step applies without a condition.
    const char* when = nullptr;
    // StepOf excludes the lower bound and includes the upper one, so two steps can share a bound
    // without both applying: a shear ratio of exactly kThird takes the step that ends there, not
    // the one that begins there.
    double low = -HUGE_VAL, high = HUGE_VAL;
};

using P = ProofKey;
// Shared with the proofs, so that the printed case of ρ changes at the same ratio constant. The
// texts in kSteps write this bound as "1/3" and would have to change with it.
constexpr double kThird = proofs::ShearRatioWithoutReduction;

// clang-format off
const TStep kSteps[] = {
    // Plate buckling: width-to-thickness ratios against their limits, the smallest edge stress at A.
    {{P::Buckling1, P::Buckling5}, "b/t", "({b<sub>2</sub>} − {r} − {t}) / {t}"},
    {{P::Buckling2}, "b/t", "({h} − 2 · ({r} + {t})) / {t}"},
    {{P::Buckling3}, "b/t", "({b<sub>1</sub>} − 2 · ({r} + {t})) / {t}"},
    {{P::Buckling1, P::Buckling2, P::Buckling3}, "ε", "√(240 / {f<sub>ysk</sub>} · {E<sub>seky</sub>} / 210000)"},
    {{P::Buckling1}, "(b/t)<sub>lim</sub>", "11 · {ε}"},
    {{P::Buckling2, P::Buckling3}, "(b/t)<sub>lim</sub>", "37 · {ε}"},
    {{P::Buckling4}, "min σ<sub>d</sub><sup>A</sup>", "1000 · {min N<sub>d</sub><sup>A</sup>} / {A} + 10<sup>6</sup> · "
     "{min M<sub>y,d</sub><sup>A</sup>} / {W<sub>y</sub>} − |10<sup>6</sup> · {min M<sub>z,d</sub><sup>A</sup>} / {W<sub>z</sub>}|"},
    {{P::Buckling5}, "ε<sub>σ</sub>", "√(240 / |{min σ<sub>d</sub><sup>A</sup>}| · {E<sub>seky</sub>} / 210000)"},
    {{P::Buckling5}, "(b/t)<sub>lim</sub>", "12.9 · {ε<sub>σ</sub>}"},
    // Load-bearing safety at a point: reduced plastic moment under shear, then the interaction of the
    // moment about the profile's axis with the chord forces from N and M_z.
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "V<sub>z,d</sub> / V<sub>pl,z,d</sub>", "{V<sub>z,d</sub>} / {V<sub>pl,z,d</sub>}"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "V<sub>y,d</sub> / V<sub>pl,y,d</sub>", "{V<sub>y,d</sub>} / {V<sub>pl,y,d</sub>}"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "M<sub>y,d,0</sub>", "|{M<sub>y,d</sub>} − {N<sub>d</sub>} · ({z<sub>s</sub>} − {z<sub>0</sub>}) / 1000|"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>z</sub>", "1   ({V<sub>z,d</sub> / V<sub>pl,z,d</sub>} ≤ 1/3)", "V<sub>z,d</sub> / V<sub>pl,z,d</sub>",
     -HUGE_VAL, kThird},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>z</sub>", "√(1 − {V<sub>z,d</sub> / V<sub>pl,z,d</sub>}²)", "V<sub>z,d</sub> / V<sub>pl,z,d</sub>",
     kThird, 1},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>z</sub>", "1   ({V<sub>z,d</sub> / V<sub>pl,z,d</sub>} > 1)"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>y</sub>", "1   ({V<sub>y,d</sub> / V<sub>pl,y,d</sub>} ≤ 1/3)", "V<sub>y,d</sub> / V<sub>pl,y,d</sub>",
     -HUGE_VAL, kThird},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>y</sub>", "√(1 − {V<sub>y,d</sub> / V<sub>pl,y,d</sub>}²)", "V<sub>y,d</sub> / V<sub>pl,y,d</sub>",
     kThird, 1},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "ρ<sub>y</sub>", "1   ({V<sub>y,d</sub> / V<sub>pl,y,d</sub>} > 1)"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "M<sub>pl,y,d,red</sub>", "{ρ<sub>y</sub>} · {ρ<sub>z</sub>} · {M<sub>pl,y,d</sub>}"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "F<sub>d</sub><sup>2</sup>", "2 · ({N<sub>d</sub>}² / 4 + (1000 · {M<sub>z,d</sub>})² / {b<sub>B</sub>}²)"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "t<sub>eff</sub>", "{ρ<sub>z</sub>} · {ρ<sub>y</sub>} · {t}"},
    {{P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC},
     "M<sub>eq,d</sub>", "(1000 · {M<sub>y,d,0</sub>} + √(10<sup>6</sup> · {M<sub>pl,y,d,red</sub>} · "
     "{F<sub>d</sub><sup>2</sup>} / ({f<sub>ysd</sub>} · {t<sub>eff</sub>}) + (1000 · {M<sub>y,d,0</sub>})²)) / 2000"},
    // Fixed end
    {{P::Reinforcement}, "i − φ", "{i} − {φ}"},
    {{P::Reinforcement}, "M<sub>Rd,s</sub>", "({i − φ}) · {A<sub>s</sub>} · {f<sub>yd</sub>} / 10<sup>6</sup>"},
    {{P::Concrete}, "x", "{d} · 3.5 / (3.5 + 2.0)"},
    {{P::Concrete}, "A<sub>c</sub>", "({b<sub>1</sub>} + {φ}) · {x}"},
    {{P::Concrete}, "n", "200000 / {E<sub>cm</sub>}"},
    {{P::Concrete}, "F<sub>c,d</sub>", "{f<sub>cd</sub>} · 0.8 · ({A<sub>s</sub>} · {n} + {A<sub>c</sub>}) · √3"},
    {{P::Concrete}, "M<sub>Rd,c</sub>", "({i} − {φ}) · {F<sub>c,d</sub>} / 10<sup>6</sup>"},
    {{P::Weldseam}, "M<sub>Rd,w</sub>",
     "({i} − {φ}) · {f<sub>yd</sub>} · {l<sub>w</sub>} · 4 · {a<sub>w</sub>} · 0.7 / 10<sup>6</sup>"},
    // Front bearing
    {{P::Web}, "R<sub>dB</sub>", "(√(0.02 · {a<sub>fp</sub>} / {t}) + 0.5) · (1 − 0.1 · √({r} / {t})) · 0.111 · "
     "{t}² · √(200000 · {f<sub>ysd</sub>}) · 3.4 / 1000"},
    {{P::Web}, "M<sub>Rd</sub>", "{M<sub>pl,y,d</sub>} · (1 − 0.2 · {A<sub>z,d</sub>}² / {R<sub>dB</sub>}²)"},
    {{P::LLI_1}, "V<sub>d</sub>", "1.5 · {A<sub>z,d</sub>} / 2"},
    {{P::LLI_1}, "V<sub>pl,Rd</sub>", "{f<sub>ytd</sub>} · {t<sub>tp</sub>} · ({a<sub>tp</sub>} − {d<sub>1</sub>}) / √3 / 1000"},
    {{P::LLI_2}, "M<sub>d</sub>", "{A<sub>z,d</sub>} · ({b<sub>1</sub>} − 2 · {t}) / 4 / 1000"},
    {{P::LLI_2}, "M<sub>el,Rd</sub>", "{f<sub>ytd</sub>} · ({a<sub>tp</sub>} − {d<sub>1</sub>}) · {t<sub>tp</sub>}² / 6 / 10<sup>6</sup>"},
    {{P::LLI_3}, "σ<sub>d</sub>", "1000 · {A<sub>z,d</sub>} · ({b<sub>1</sub>} − 2 · {t}) · 1.5 / "
     "(({a<sub>tp</sub>} − {d<sub>1</sub>}) · {t<sub>tp</sub>}²)"},
    {{P::LLI_3}, "τ<sub>d</sub>", "1000 · 0.75 · {A<sub>z,d</sub>} / ({t<sub>tp</sub>} · ({a<sub>tp</sub>} − {d<sub>1</sub>}))"},
    {{P::LLI_3, P::LLA_4, P::XY_V1_3, P::XY_V1_6, P::XY_V2_3, P::Z_V1_3, P::Z_V2_3}, "σ<sub>v,d</sub>",
     "√({σ<sub>d</sub>}² + 3 · {τ<sub>d</sub>}²)"},
    {{P::LLI_4}, "σ<sub>w,d</sub>", "1000 · {A<sub>z,d</sub>} / ({a<sub>tp</sub>} · 2 · {a<sub>w</sub>})"},
    {{P::LLI_6}, "V<sub>Rd,p</sub>", "{f<sub>ysd</sub>} · {d<sub>1</sub>} · π · {t<sub>fp</sub>} / √3 / 1000"},
    {{P::LLI_7}, "F<sub>Rdu</sub>", "min({f<sub>cd</sub>} · {A<sub>c0</sub>} · √({A<sub>c1</sub>} / {A<sub>c0</sub>}); "
     "3 · {f<sub>cd</sub>} · {A<sub>c0</sub>}) / 1000"},
    // Rear bearing: chord
    {{P::LLA_1, P::LLA_2, P::LLA_3}, "a", "(({b<sub>1</sub>} − {t}) − {d<sub>l</sub>}) / 2"},
    {{P::LLA_1, P::LLA_2, P::LLA_3}, "L<sub>e</sub>", "{l<sub>t</sub>} + 5 · ({a} − ({c<sub>t</sub>} − {d<sub>l</sub>}) / 4)"},
    {{P::LLA_1, P::LLA_2, P::LLA_3}, "W<sub>c</sub>", "{L<sub>e</sub>} · 1.25 · {t}² / 6"},
    {{P::LLA_1, P::LLA_2, P::LLA_3}, "e<sub>c</sub>", "{a} − 3 · ({c<sub>t</sub>} − {d<sub>l</sub>}) / 8"},
    {{P::LLA_1}, "V<sub>d</sub>", "3 · {B<sub>z,d</sub>}"},
    {{P::LLA_1}, "V<sub>pl,Rd</sub>", "{f<sub>ysd</sub>} · {t} · 4 · {L<sub>e</sub>} / √3 / 1000"},
    {{P::LLA_2}, "M<sub>d</sub>", "{e<sub>c</sub>} · {B<sub>z,d</sub>} / 2 / 1000"},
    {{P::LLA_2}, "M<sub>el,Rd</sub>", "{f<sub>ysd</sub>} · {W<sub>c</sub>} / 10<sup>6</sup>"},
    {{P::LLA_3}, "σ<sub>v,d</sub>", "1000 · {B<sub>z,d</sub>} · √(({e<sub>c</sub>} · 0.5 / {W<sub>c</sub>})² + "
     "3 · (3 / (4 · {t} · {L<sub>e</sub>}))²)"},
    // Toothing
    {{P::LLA_4}, "f<sub>v,d</sub>", "min({f<sub>ysd</sub>}; {f<sub>ycd</sub>}) / √3"},
    {{P::LLA_4}, "A<sub>T</sub>", "{n<sub>t</sub>} · {b<sub>t</sub>} · ({h<sub>t</sub>} − {g<sub>t</sub>}) / (2 · {h<sub>t</sub>}) · 0.8"},
    {{P::LLA_4}, "τ<sub>d</sub>", "1000 · {B<sub>x,d</sub>} / 4 / ({t<sub>t</sub>} · {A<sub>T</sub>})"},
    // Bearing of the washer's bolt
    {{P::X_V1, P::Y_V1, P::X_V2, P::Y_V2}, "A<sub>b</sub>", "{d<sub>s</sub>} · {s<sub>t</sub> − t<sub>t</sub>} / 1.25"},
    {{P::X_V1, P::Y_V1, P::X_V2, P::Y_V2}, "F<sub>b,Rd</sub>",
     "{f<sub>u,d</sub>} · {α<sub>b</sub>} · {β<sub>b</sub>} · {A<sub>b</sub>} / 1000"},
    // Washer in z: net area, share of the force and section modulus, then shear, bending and stresses.
    {{P::Z_V1_1, P::Z_V1_2, P::Z_V1_3, P::Z_V2_1, P::Z_V2_2, P::Z_V2_3}, "A<sub>n</sub>",
     "{l<sub>t</sub>} · {c<sub>t</sub>} − π · {S}² / 4"},
    {{P::Z_V1_1, P::Z_V1_2, P::Z_V1_3, P::Z_V2_1, P::Z_V2_2, P::Z_V2_3}, "q",
     "{A<sub>n</sub>} / ({l<sub>t</sub>} · 2 · {c<sub>t</sub>})"},
    {{P::Z_V1_1, P::Z_V1_2, P::Z_V1_3, P::Z_V2_1, P::Z_V2_2, P::Z_V2_3}, "W<sub>s</sub>",
     "{l<sub>t</sub>} · 1.25 · {s<sub>t</sub> − t<sub>t</sub>}² / 6"},
    {{P::Z_V1_1, P::Z_V2_1}, "V<sub>d</sub>", "3 · {B<sub>z,d</sub>} · {q}"},
    {{P::Z_V1_1, P::Z_V2_1}, "V<sub>pl,Rd</sub>",
     "{f<sub>d</sub>} · 2 · {l<sub>t</sub>} · {s<sub>t</sub> − t<sub>t</sub>} / √3 / 1000"},
    {{P::Z_V1_2, P::Z_V2_2}, "M<sub>d</sub>", "({c<sub>t</sub>} − {S}) / 4 · {B<sub>z,d</sub>} · {q} / 1000"},
    {{P::Z_V1_2, P::Z_V2_2}, "M<sub>el,Rd</sub>", "{f<sub>d</sub>} · {W<sub>s</sub>} / 10<sup>6</sup>"},
    {{P::Z_V1_3, P::Z_V2_3}, "σ<sub>d</sub>", "1000 · ({c<sub>t</sub>} − {S}) / 4 · {q} · {B<sub>z,d</sub>} / {W<sub>s</sub>}"},
    {{P::Z_V1_3, P::Z_V2_3}, "τ<sub>d</sub>",
     "1000 · 3 · {q} · {B<sub>z,d</sub>} / ({s<sub>t</sub> − t<sub>t</sub>} · 2 · {l<sub>t</sub>})"},
    // Washer sections in x and y: shear under 1.5 α_red B_y, normal stress from B_x and B_y, equivalent stress.
    {{P::XY_V1_1, P::XY_V1_4, P::XY_V2_1}, "V<sub>d</sub>", "1.5 · {B<sub>y,d</sub>} · {α<sub>red</sub>}"},
    {{P::XY_V1_1}, "V<sub>pl,Rd</sub>", "{f<sub>ysd</sub>} · 2 · {d<sub>l</sub>} · {t<sub>t</sub>} / √3 / 1000"},
    {{P::XY_V1_4}, "V<sub>pl,Rd</sub>",
     "{f<sub>ysd</sub>} · 2 · {c<sub>t</sub> − d<sub>l</sub>} · {s<sub>t</sub> − t<sub>t</sub>} / √3 / 1000"},
    {{P::XY_V2_1}, "V<sub>pl,Rd</sub>",
     "{f<sub>ycd</sub>} · 2 · {c<sub>t</sub> − d<sub>l</sub>} · {s<sub>t</sub> − t<sub>t</sub>} / √3 / 1000"},
    {{P::XY_V1_2, P::XY_V1_3}, "σ<sub>d</sub>",
     "1000 · ({B<sub>x,d</sub>} · {s<sub>t</sub>} · 0.25 / ({d<sub>l</sub>} · 1.25 · {t<sub>t</sub>}² / 6) + 0.5 · "
     "{B<sub>x,d</sub>} / ({t<sub>t</sub>} · {d<sub>l</sub>}) + 0.5 · {α<sub>1</sub>} · {B<sub>y,d</sub>} · "
     "{α<sub>red</sub>} / ({t<sub>t</sub>} · 1.25 · {d<sub>l</sub>}² / 6))"},
    {{P::XY_V1_3}, "τ<sub>d</sub>", "1000 · 1.5 · {B<sub>y,d</sub>} · {α<sub>red</sub>} / (2 · {d<sub>l</sub>} · {t<sub>t</sub>})"},
    {{P::XY_V1_5, P::XY_V1_6}, "σ<sub>d</sub>",
     "1000 · ({B<sub>x,d</sub>} · {s<sub>t</sub>} · 0.25 / ({c<sub>t</sub> − d<sub>l</sub>} · 1.25 · "
     "{s<sub>t</sub> − t<sub>t</sub>}² / 6) + 0.5 · {B<sub>x,d</sub>} / ({s<sub>t</sub> − t<sub>t</sub>} · "
     "{c<sub>t</sub> − d<sub>l</sub>}) + 0.5 · {α<sub>2</sub>} · {B<sub>y,d</sub>} · {α<sub>red</sub>} / (1.25 · {W<sub>ZU</sub>}))"},
    {{P::XY_V1_6}, "τ<sub>d</sub>", "1000 · 1.5 · {B<sub>y,d</sub>} · {α<sub>red</sub>} / (2 · {c<sub>t</sub> − d<sub>l</sub>} · "
     "{s<sub>t</sub> − t<sub>t</sub>})"},
    {{P::XY_V2_2, P::XY_V2_3}, "σ<sub>d</sub>",
     "1000 · (({s<sub>t</sub>} − {t<sub>t</sub>}) / 4 · {B<sub>x,d</sub>} / ({c<sub>t</sub> − d<sub>l</sub>} · 1.25 · "
     "{s<sub>t</sub> − t<sub>t</sub>}² / 6) + 0.5 · {B<sub>x,d</sub>} / ({s<sub>t</sub> − t<sub>t</sub>} · "
     "{c<sub>t</sub> − d<sub>l</sub>}) + ({l<sub>t</sub>} + {g<sub>t</sub>}) · 0.125 · {B<sub>y,d</sub>} · "
     "{α<sub>red</sub>} / (1.25 · {W<sub>ZU</sub>}))"},
    {{P::XY_V2_3}, "τ<sub>d</sub>", "1000 · 1.5 · √3 · {B<sub>y,d</sub>} · {α<sub>red</sub>} / (2 · {c<sub>t</sub> − d<sub>l</sub>} · "
     "{s<sub>t</sub> − t<sub>t</sub>})"},
    {{P::XY_V2_4}, "R<sub>d</sub>", "√(({B<sub>x,d</sub>} / 2)² + ({B<sub>y,d</sub>} / 2)²)"},
    {{P::XY_V2_4}, "τ<sub>d</sub>", "1000 · {R<sub>d</sub>} / ({d<sub>l</sub>} · ({l<sub>t</sub>} − {g<sub>t</sub>}) / 2)"},
};
// clang-format on

const proofs::TTerm* FindTerm(const proofs::TTerms* terms, std::string_view symbol) {
    if (!terms)
        return nullptr;
    // If a symbol was recorded twice, the first entry answers, for the conditions of steps as well
    // as for substitutions. The returned pointer refers to the table's own item and must not
    // outlive it.
    for (int i = 0; i < terms->Count; ++i)
        if (symbol == terms->Items[i].Symbol)
            return &terms->Items[i];
    return nullptr;
}

// Finds the formula by which this proof forms the term, or null when the term is a starting value.
// The same symbol can have a different formula in another proof, as "b/t" does for the plates,
// hence the search by both key and symbol.
const TStep* StepOf(ProofKey key, std::string_view symbol, const proofs::TTerms& terms) {
    // The order of kSteps matters: a step without a condition catches everything, so it has to
    // stand after the conditional ones of its symbol. For ρ, a shear ratio of 0.25 takes the first
    // case, 0.6 the second with √(1 − 0.36) = 0.8, and 1.2 fails both conditions and falls to the
    // third.
    for (const TStep& s : kSteps) {
        if (symbol != s.symbol || std::find(s.proofs.begin(), s.proofs.end(), key) == s.proofs.end())
            continue;
        if (s.when) {
            const proofs::TTerm* c = FindTerm(&terms, s.when);
            // Written as a negated range so that a NaN skips the step too. When the condition's
            // term was not recorded, the search may still reach the unconditional step, but its
            // formula names the same term, so Substitute then refuses it.
            if (!c || !(c->Value > s.low && c->Value <= s.high))
                continue;
        }
        return &s;
    }
    return nullptr;
}

// Decimals of a recorded value: by its unit, more for small values so that three digits remain.
int Decimals(std::string_view unit, double value) {
    int least = 2;
    if (unit == "N/mm²" || unit == "mm" || unit == "kN²")
        least = 1;
    else if (unit == "mm²" || unit == "mm³" || unit == "N")
        least = 0;
    else if (unit.empty())
        least = 3;
    const double a = std::fabs(value);
    // Zero has no logarithm, and converting an infinite or NaN result to int would be undefined,
    // so these values leave with the unit's minimum.
    if (!std::isfinite(a) || !(a > 0))
        return least;
    // The leading digit's position sets the decimals: 66.75 kN has floor(log10) = 1, which asks
    // for 1 and is raised to the unit's 2; 0.0234 has −2 and gets 4. The cap of 4 means that still
    // smaller values show fewer than three digits, 0.00123 as 0.0012. The minimum must stay at or
    // below 4 for the clamp to be valid.
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(a))), least, 4);
}

QString Number(double value, std::string_view unit) {
    // A dash stands for an infinite or NaN value, so that the derivation can still be printed
    // around it.
    if (!std::isfinite(value))
        return QStringLiteral("–");
    return TKioPrintOut::RS(value, Decimals(unit, value));
}

QString ValueWithUnit(double value, std::string_view unit) {
    const QString n = Number(value, unit);
    return unit.empty() ? n : n + QStringLiteral(" ") + Q(unit);
}

// Numbers of a formula written with a decimal point, in the locale's notation.
QString Localised(QString text) {
    const QString point = QLocale().decimalPoint();
    // Replaces a point only between two digits, as in "1.25", so that a point elsewhere in the
    // text stays. With a locale that uses the point itself there is nothing to do.
    if (point != QStringLiteral("."))
        text.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
                     QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    return text;
}

// The general form of a step: the braces are marks for Substitute and must not reach the page, so
// "11 · {ε}" becomes "11 · ε".
QString SymbolsOf(const char* formula) {
    QString s = Q(formula);
    s.remove(QLatin1Char('{'));
    s.remove(QLatin1Char('}'));
    return Localised(s);
}

// The formula with the recorded values in place of the symbols; false when a term is missing.
bool Substitute(const char* formula, const proofs::TTerms& terms, QString& out) {
    // Walks from brace to brace, copying the text between them and replacing each braced symbol.
    // With ε = 0.82 and no unit, "11 · {ε}" becomes "11 · 0,820" in a locale with a decimal comma.
    // The output is assigned at the end, so a failed call leaves it untouched.
    const QString f = Q(formula);
    QString result;
    int i = 0;
    while (i < f.size()) {
        const int open = f.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            result += Localised(f.mid(i));
            break;
        }
        // Only the formula's own text is localised; the values inserted below come already
        // formatted from TKioPrintOut::RS.
        result += Localised(f.mid(i, open - i));
        const int close = f.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            return false;
        // What stands between the braces is one recorded symbol even if it looks like an
        // expression: "{i − φ}" looks up a single term, whereas "{i} − {φ}" looks up two. Braces
        // cannot be nested, as the first closing one ends the symbol.
        const std::string symbol = f.mid(open + 1, close - open - 1).toStdString();
        const proofs::TTerm* t = FindTerm(&terms, symbol);
        if (!t)
            return false;
        QString v = ValueWithUnit(t->Value, t->Unit);
        // A power or a negative number keeps its unit inside parentheses.
        const QStringView after = QStringView(f).mid(close + 1);
        const bool powered = after.startsWith(u'²') || after.startsWith(u"<sup>");
        // Without parentheses "66,75 kN²" would read as a squared unit, and a minus sign would
        // collide with the operator before it. A positive number without a unit can carry its
        // power directly, as in "0,600²".
        if ((powered && *t->Unit) || t->Value < 0)
            v = QStringLiteral("(") + v + QStringLiteral(")");
        result += v;
        i = close + 1;
    }
    out = result;
    return true;
}

// Gives the typographic sign for the two-character operators and passes others through unchanged.
// The mark "!" for a proof that could not be calculated is dealt with by DerivationOf before this
// is called.
QString RelationSign(const std::string& op) {
    if (op == "<=")
        return QStringLiteral("≤");
    if (op == ">=")
        return QStringLiteral("≥");
    return Q(op);
}

// "V<sub>z,d</sub> = 66,75 kN > V<sub>pl,z,d</sub> = 52,00 kN" when the ratio's two terms show a shear
// above the plastic resistance.
QString ShearExceeded(const proofs::TTerms* terms) {
    // An empty string means that no excess was found, or that nothing was recorded to judge by;
    // NotComputableReason relies on that to go on to its next explanation.
    if (!terms)
        return {};
    const struct {
        const char* ratio;
        const char* acting;
        const char* plastic;
    } shears[] = {
        {"V<sub>z,d</sub> / V<sub>pl,z,d</sub>", "V<sub>z,d</sub>", "V<sub>pl,z,d</sub>"},
        {"V<sub>y,d</sub> / V<sub>pl,y,d</sub>", "V<sub>y,d</sub>", "V<sub>pl,y,d</sub>"},
    };
    QStringList parts;
    for (const auto& s : shears) {
        const proofs::TTerm* r = FindTerm(terms, s.ratio);
        const proofs::TTerm* a = FindTerm(terms, s.acting);
        const proofs::TTerm* p = FindTerm(terms, s.plastic);
        // Strictly above 1, in line with the ρ steps, where a ratio of exactly 1 still has the
        // root formula. If both directions are exceeded, both are named.
        if (r && a && p && r->Value > 1)
            parts << Q(s.acting) + QStringLiteral(" = ") + ValueWithUnit(a->Value, a->Unit) +
                         QStringLiteral(" > ") + Q(s.plastic) + QStringLiteral(" = ") +
                         ValueWithUnit(p->Value, p->Unit);
    }
    return parts.join(QStringLiteral("; "));
}

// The numbers have to agree with the section headings of the main pages, to which the reader is
// referred. An unlisted key gives an empty string, and the heading is then printed without a
// number.
const char* SectionNumber(std::string_view headingKey) {
    static const struct {
        const char* key;
        const char* number;
    } sections[] = {
        {"RThirdlyOneStructuralSafety", "3.1"},
        {"RThirdlyThreeBuckling", "3.3"},
        {"RFourthlyOneReinforcement", "4.1"},
        {"RFourthlyTwoConcrete", "4.2"},
        {"RFourthlyThreeWeldseam", "4.3"},
        {"RFifthlyOneRaise", "5.1"},
        {"RFifthlyTwoWeb", "5.2"},
        {"RFifthlyThreeThreadedPlate", "5.3"},
        {"RFifthlyFourthWeldseam", "5.4"},
        {"RFifthlyFiveAdjustingScrew", "5.5"},
        {"RFifthlySixPunching", "5.6"},
        {"RFifthlySevenConcrete", "5.7"},
        {"RSixthsOneBelt", "6.1"},
        {"RSixthsTwoToothing", "6.2"},
        {"RSixthsThreeZDirection", "6.3"},
        {"RSixthsFourthXYDirection", "6.4"},
    };
    for (const auto& s : sections)
        if (headingKey == s.key)
            return s.number;
    return "";
}

bool IsSafetyPoint(ProofKey key) {
    return key == P::StructuralSafetyA || key == P::StructuralSafetyB || key == P::StructuralSafetyC;
}

} // namespace

// Folds three cases into null: no run, no table for this proof, and a table without entries.
// Callers can therefore take a non-null result as holding at least one term.
const proofs::TTerms* RunTerms(const TKio* run, ProofKey key) {
    if (!run)
        return nullptr;
    const proofs::TTerms* t = run->ProofTerms(key);
    return t && t->Count > 0 ? t : nullptr;
}

// Tries the explanations from the most specific to the most general: shear above the plastic
// resistance at the safety points, a non-positive dimension for the other proofs, then a
// non-positive resistance. If none fits, the general text stands alone. Proofs with an operator
// other than "!" get an empty string.
QString NotComputableReason(const TProofTable& table, ProofKey key, const TKio* run) {
    if (!table.Contains(key) || table.Get(key).Operator != "!")
        return {};
    const TKIOProof& p = table.Get(key);
    const proofs::TTerms* terms = RunTerms(run, key);
    QString why;
    if (IsSafetyPoint(key)) {
        why = ShearExceeded(terms);
        if (why.isEmpty()) {
            // An earlier point's shear above its resistance ends the proofs of the later points.
            const ProofKey points[] = {P::StructuralSafetyA, P::StructuralSafetyB};
            // Stops before the proof's own point: A has none to try, B tries A, and C tries A and
            // then B. The index also yields the letter printed for the point.
            for (int n = 0; n < 2 && points[n] != key; ++n) {
                const QString earlier = ShearExceeded(RunTerms(run, points[n]));
                if (!earlier.isEmpty()) {
                    why = FormatOf("RDerivEarlierPoint", {QString(QChar(u'A' + n)), earlier});
                    break;
                }
            }
        }
    } else if (terms) {
        // A dimension or resistance of the formula that is not positive.
        for (int i = 0; i < terms->Count && why.isEmpty(); ++i) {
            const proofs::TTerm& t = terms->Items[i];
            const std::string_view u = t.Unit;
            // Tests lengths, areas and section moduli but not forces or moments, which may be zero
            // or negative in a valid calculation. The first hit in recording order is named, so an
            // area of −52.39 mm² is given as −52,4 mm². The negated comparison also catches NaN.
            if ((u == "mm" || u == "mm²" || u == "mm³") && !(t.Value > 0))
                why = FormatOf("RDerivNotPositive",
                               {Q(t.Symbol) + QStringLiteral(" = ") + ValueWithUnit(t.Value, u)});
        }
    }
    // Reached when no term explained the failure. An infinite or NaN resistance is left out, since
    // calling it "not positive" would explain nothing.
    if (why.isEmpty() && !(p.Resistance > 0) && std::isfinite(p.Resistance)) {
        // The resistance under the symbol its calculation recorded it with.
        QString value = ValueWithUnit(p.Resistance, ProofInfo(key).Unit);
        // Searches from the end, so that of several equal terms the one recorded last gives the
        // symbol. The exact comparison works when the very same number was recorded; otherwise the
        // value is printed without a symbol. Without terms the loop does not run.
        for (int i = terms ? terms->Count - 1 : -1; i >= 0; --i)
            if (terms->Items[i].Value == p.Resistance) {
                value = Q(terms->Items[i].Symbol) + QStringLiteral(" = ") + value;
                break;
            }
        why = FormatOf("RDerivNotPositive", {value});
    }
    return why.isEmpty() ? TextOf("RAppendixNotComputable")
                         : TextOf("RAppendixNotComputable") + QStringLiteral(": ") + why;
}

// The text after the verdict, empty when the verdict needs none. The "!" case has to come first,
// because such a proof has a more telling reason than not being counted.
QString VerdictReason(const TProofTable& table, ProofKey key, const TKio* run) {
    if (!table.Contains(key))
        return {};
    const TKIOProof& p = table.Get(key);
    if (p.Operator == "!")
        return NotComputableReason(table, key, run);
    if (!p.IsProof && !ProofCounts(table, key)) {
        const char* reason = ProofInfo(key).NotCountedReasonKey();
        // A catalogue entry may have no reason, given as an empty key, and no text is looked up
        // for it then.
        return *reason ? TextOf(reason) : QString();
    }
    return {};
}

// Returns the inputs as one line, then the steps in recorded order, then exactly one result line.
// With null terms the result line is all there is.
std::vector<TDerivationLine> DerivationOf(ProofKey key, const TKIOProof& p, const proofs::TTerms* terms) {
    using K = TDerivationLine::Kind;
    std::vector<TDerivationLine> lines;
    const TProofInfo& info = ProofInfo(key);
    if (terms) {
        // The values the formulas start from, then each step in the order of the calculation.
        QStringList inputs;
        // Steps are collected apart because starting values may be recorded between them, yet the
        // inputs are printed as one line ahead of all steps.
        std::vector<TDerivationLine> steps;
        for (int i = 0; i < terms->Count; ++i) {
            const proofs::TTerm& t = terms->Items[i];
            const TStep* step = StepOf(key, t.Symbol, *terms);
            const QString result = ValueWithUnit(t.Value, t.Unit);
            if (!step) {
                inputs << Q(t.Symbol) + QStringLiteral(" = ") + result;
                continue;
            }
            QString substituted;
            // A formula with a gap would mislead, so a term whose operands are not all recorded is
            // shown with its bare value among the inputs.
            if (!Substitute(step->formula, *terms, substituted)) {
                inputs << Q(t.Symbol) + QStringLiteral(" = ") + result;
                continue;
            }
            TDerivationLine line{K::Step, Q(t.Symbol), SymbolsOf(step->formula), {}};
            // Some symbols are themselves the expression, such as "i − φ" or the shear ratios.
            // Printing the formula would repeat the left side, and clearing it makes
            // WriteDerivations set a single row.
            if (line.formula == line.symbol)
                line.formula.clear();
            // A long substitution puts its result on a line of its own.
            if (report::StripMarkup(substituted).size() > 75) {
                line.substituted = substituted;
                steps.push_back(line);
                steps.push_back({K::Step, {}, {}, result});
            } else {
                line.substituted = substituted + QStringLiteral(" = ") + result;
                steps.push_back(line);
            }
        }
        if (!inputs.isEmpty())
            lines.push_back({K::Inputs, {}, {}, inputs.join(QStringLiteral("; "))});
        lines.insert(lines.end(), steps.begin(), steps.end());
    }
    const QString formula = Localised(Q(info.Formula));
    // Tested before the kind of proof, because neither a quotient nor a comparison can be shown
    // for a proof that was not calculated.
    if (p.Operator == "!") {
        lines.push_back({K::Result, QStringLiteral("η"), formula, TextOf("RAppendixNotComputable")});
    } else if (info.Kind == TProofKind::Utilisation) {
        const std::string_view unit = info.Unit;
        // One number of decimals for both sides, so that they can be compared at a glance: 39,00
        // kN / 52,00 kN = 0,75 ≤ 1,00.
        const int d = ProofValueDecimals(info.Unit, p.Acting, p.Resistance);
        auto withUnit = [&](double v) {
            return unit.empty() ? TKioPrintOut::RS(v, d)
                                : TKioPrintOut::RS(v, d) + QStringLiteral(" ") + Q(unit);
        };
        lines.push_back({K::Result, QStringLiteral("η"), formula,
                         withUnit(p.Acting) + QStringLiteral(" / ") + withUnit(p.Resistance) +
                             QStringLiteral(" = ") + TKioPrintOut::RS(p.Value1, 2) + QStringLiteral(" ") +
                             (p.Value1 <= 1 ? QStringLiteral("≤") : QStringLiteral(">")) +
                             QStringLiteral(" ") + TKioPrintOut::RS(1, 2)});
    } else {
        const std::string_view unit = info.Unit;
        // The larger side sets the decimals for both: 25.5 against 37 without a unit gives 25,500
        // and 37,000. The symbol of the line stays empty, by which WriteDerivations knows a
        // comparison.
        const int d = Decimals(unit, std::max(std::fabs(p.Value1), std::fabs(p.Value2)));
        auto withUnit = [&](double v) {
            return unit.empty() ? TKioPrintOut::RS(v, d)
                                : TKioPrintOut::RS(v, d) + QStringLiteral(" ") + Q(unit);
        };
        lines.push_back({K::Result,
                         {},
                         formula,
                         withUnit(p.Value1) + QStringLiteral(" ") + RelationSign(p.Operator) +
                             QStringLiteral(" ") + withUnit(p.Value2)});
    }
    return lines;
}

// Selects all proofs in the table, or else each failed one plus the passed one with the highest
// utilisation in each group. A group with 0.62, 0.87 and a failed 1.12 yields the 1.12 and the
// 0.87. Summaries are left out in both cases, as they have no derivation of their own.
std::vector<ProofKey> ProofsToDerive(const TProofTable& table, bool all) {
    std::vector<ProofKey> keys;
    std::vector<ProofKey> largest; // per group
    std::vector<TProofGroup> groups;
    for (const TProofInfo& info : ProofCatalogue()) {
        if (info.Kind == TProofKind::Summary || !table.Contains(info.Key))
            continue;
        const TKIOProof& p = table.Get(info.Key);
        if (all || !p.IsProof) {
            keys.push_back(info.Key);
            continue;
        }
        // A passed comparison has no utilisation to rank it by, so it is not a candidate for its
        // group.
        if (info.Kind != TProofKind::Utilisation)
            continue;
        // The two vectors run in parallel: the position of a group is also the position of its
        // leading proof, so they must grow together. At equal utilisation the proof that comes
        // first in the catalogue stays.
        const auto g = std::find(groups.begin(), groups.end(), info.Group);
        if (g == groups.end()) {
            groups.push_back(info.Group);
            largest.push_back(info.Key);
        } else if (p.Value1 > table.Get(largest[g - groups.begin()]).Value1) {
            largest[g - groups.begin()] = info.Key;
        }
    }
    keys.insert(keys.end(), largest.begin(), largest.end());
    // In the order of the catalogue.
    std::vector<ProofKey> ordered;
    // The group leaders were appended after the failed proofs, so a second pass over the catalogue
    // brings both sets into one order.
    for (const TProofInfo& info : ProofCatalogue())
        if (std::find(keys.begin(), keys.end(), info.Key) != keys.end())
            ordered.push_back(info.Key);
    return ordered;
}

void WriteDerivations(TFlowWriter& w, const TKIOResult& result, const TKio* run, bool all) {
    using K = TDerivationLine::Kind;
    // The table is used without a check, so the result must carry one. The run may be null; the
    // introduction then has a different text.
    const TProofTable& table = *result.ProofDB;
    w.BreakPage();
    w.Heading(TextOf(all ? "RDerivHeadingAll" : "RDerivHeading"), 11, 6);
    w.Row({{0, 168, TextOf(run ? "RDerivIntro" : "RDerivNoRun")}});
    for (ProofKey key : ProofsToDerive(table, all)) {
        const TProofInfo& info = ProofInfo(key);
        const TKIOProof& p = table.Get(key);
        // The number of the section of the main pages that shows the proof.
        const QString section = Q(SectionNumber(info.HeadingKey));
        QString head = (section.isEmpty() ? QString() : section + QStringLiteral(" ")) +
                       TextOf(std::string(info.LabelKey()).c_str());
        if (*info.Clause)
            head += QStringLiteral(" (") + Q(info.Clause) + QStringLiteral(")");
        // The result holds the decisive proof by name, hence the comparison with the key's name.
        if (KeyName(key) == result.DecisiveProof)
            head += QStringLiteral(" – ") + TextOf("RAppendixDecisive");
        w.Heading(head, 9, 3, 3);
        // Each step with its substitution and result, and the result with its verdict, stay on one page.
        std::vector<TFlowWriter::TRow> block;
        // Hands the collected rows over together and starts a new block. It is also called ahead
        // of a proof's first line, when the block is still empty.
        auto flush = [&] {
            w.Rows(block);
            block.clear();
        };
        for (const TDerivationLine& l : DerivationOf(key, p, RunTerms(run, key))) {
            // A result split off from a long substitution joins the block of its step; a flush
            // here would let a page break separate the two.
            const bool continuation = l.kind == K::Step && l.symbol.isEmpty() && l.formula.isEmpty();
            if (!continuation)
                flush();
            switch (l.kind) {
            case K::Inputs: block.push_back({{{5, 163, l.substituted}}, false, 8}); break;
            case K::Step:
            case K::Result: {
                // A comparison has no symbol of its own: its two sides stand without "=".
                const bool comparison = l.kind == K::Result && l.symbol.isEmpty();
                const QString equals = comparison ? QString() : QStringLiteral("=");
                const QString lhs = l.symbol.isEmpty() ? equals : l.symbol + QStringLiteral(" =");
                // No gap after a result, because its verdict row follows directly.
                const double gap = l.kind == K::Result ? 0 : 1;
                if (!l.formula.isEmpty()) {
                    // The left column ends at 5 + 24 = 29 and the narrow one below at 25 + 4 = 29,
                    // so the equals signs of formula and substitution stand under each other. The
                    // text column ends at 30 + 138 = 168, the full width used for the
                    // introduction.
                    block.push_back({{{5, 24, lhs, THAlign::Right}, {30, 138, l.formula}}, false, 9, 0});
                    block.push_back(
                        {{{25, 4, equals, THAlign::Right}, {30, 138, l.substituted}}, false, 9, gap});
                } else {
                    block.push_back(
                        {{{5, 24, lhs, THAlign::Right}, {30, 138, l.substituted}}, false, 9, gap});
                }
                // The verdict joins the block of the result line before the next flush, which
                // keeps the two together.
                if (l.kind == K::Result) {
                    const QString reason = VerdictReason(table, key, run);
                    const QString verdict = TextOf(p.IsProof ? "RPass" : "RFail");
                    block.push_back(
                        {{{30, 138, reason.isEmpty() ? verdict : verdict + QStringLiteral(" – ") + reason}},
                         true,
                         9});
                }
                break;
            }
            case K::Reason: block.push_back({{{30, 138, l.substituted}}, false, 9}); break;
            }
        }
        // The loop flushes before each new line, so the last block, the result with its verdict,
        // is still waiting here and would otherwise be lost.
        flush();
    }
}

} // namespace kio::print
