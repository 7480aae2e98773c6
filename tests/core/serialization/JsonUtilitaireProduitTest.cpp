#include "core/serialization/JsonUtilitaireProduit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

double Motif(quint64 bits)
{
    return std::bit_cast<double>(bits);
}

constexpr quint64 cPositif = 0x7FF8000000000000ull;
constexpr quint64 cNegatif = 0xFFF8000000000000ull;

TEST(JsonUtilitaireProduit, TexteDesNotes)
{
    struct Cas
    {
        double note;
        bool valeur;
        bool marque;
        const char* texte;
    };
    const std::vector<Cas> cas = {
        {12.5, true, false, "12,5"},
        {0, true, false, "0"},
        {20, true, false, "20"},
        {Motif(cNegatif | 0x11), false, true, "|1"},
        {Motif(cNegatif | 0x13), false, true, "|2"},
        {Motif(cNegatif | 0x14), false, true, "|3"},
        {Motif(cNegatif | 0x12), false, true, "|4"},
        {Motif(cNegatif | 0x10), false, true, "|5"},
        {Motif(cPositif | 0x11), false, true, "|6"},
        {Motif(cPositif | 0x10), false, true, "|7"},
        // Marks the pages have no code for.
        {Motif(cPositif | 0x12), false, true, ""},
        {Motif(cNegatif | 0x1F), false, true, ""},
        // Not marks at all.
        {Motif(cPositif | 0x20), false, false, ""},
        {Motif(cPositif | 0x01), false, false, ""},
        {std::numeric_limits<double>::quiet_NaN(), false, false, ""},
        {std::numeric_limits<double>::infinity(), false, false, ""},
        {-std::numeric_limits<double>::infinity(), false, false, ""},
    };
    for (const Cas& c : cas) {
        const quint64 bits = std::bit_cast<quint64>(c.note);
        EXPECT_EQ(NoteEstUneValeur(c.note), c.valeur) << std::hex << bits;
        EXPECT_EQ(NoteEstMarqueSpeciale(c.note), c.marque) << std::hex << bits;
        EXPECT_EQ(THttpChaineNote::TypeNoteToString(nullptr, c.note), QString::fromUtf8(c.texte)) << std::hex << bits;
    }
}

TEST(JsonUtilitaireProduit, NotesEnVariables)
{
    TJSONUtilitaireProduit* u = Nouveau<TJSONUtilitaireProduit>(nullptr);
    TJSONValue j = TJSONValue::object();
    u->SetNote(&j, QStringLiteral("a.n"), 12.5);
    u->SetNote(&j, QStringLiteral("m"), Motif(cNegatif | 0x10));
    EXPECT_EQ(TJSONUtilitaire::ToStr(&j), QStringLiteral(R"({"a":{"n":{"_T":10,"V":"12,5"}},"m":{"_T":10,"V":"|5"}})"));
    Liberer(u);
}

TEST(JsonUtilitaireProduit, FichiersParPositionDansLeTableauAnnexe)
{
    TJSONValue collections = TJSONValue::array();
    std::vector<std::string> variables;
    for (const char* base64 : {"QQ==", "Qg==", "Qw=="}) {
        TJSONValuePtr v = TJSONUtilitaireProduit::CreerFichierBase64(QString::fromUtf8(base64), &collections);
        ASSERT_TRUE(v);
        variables.push_back(TJSONUtilitaire::ToStr(v.get()).toStdString());
    }
    EXPECT_EQ(variables, (std::vector<std::string>{R"({"_T":25,"V":0})", R"({"_T":25,"V":1})", R"({"_T":25,"V":2})"}));
    EXPECT_EQ(TJSONUtilitaire::ToStr(&collections), QStringLiteral(R"(["QQ==","Qg==","Qw=="])"));
    EXPECT_FALSE(TJSONUtilitaireProduit::CreerFichierBase64(QStringLiteral("QQ=="), nullptr));
}

} // namespace
