// Reference conversions of the net tables: every failure reported, none
// raised, one heading per record with one child per failed reference.

#include "model/nettables/ConversionsReferencesNet.h"

#include "core/xi/Xi.h"

#include <gtest/gtest.h>

struct TypeEssaiReference
{
    Cardinal Ident = 0;
    QString Nom;
};
CV_ENREGISTREMENT(TypeEssaiReference, Ident, Nom)

class TXiEssaiServeurs : public TXiClientServeur<TypeEssaiReference>
{
    CV_CLASSE(TXiEssaiServeurs, TXiClientServeur<TypeEssaiReference>)
    TXiEssaiServeurs() = default;
};

class TXiEssaiComptes : public TXiClientServeur<TypeEssaiReference>
{
    CV_CLASSE(TXiEssaiComptes, TXiClientServeur<TypeEssaiReference>)
    TXiEssaiComptes() = default;
};

namespace {

struct ConversionsReferences : ::testing::Test
{
    TXiEssaiServeurs* Serveurs = Nouveau<TXiEssaiServeurs>();
    TXiEssaiComptes* Comptes = Nouveau<TXiEssaiComptes>();
    Cardinal Numero = 0;
    Cardinal Ident = 0;

    ConversionsReferences()
    {
        TypeEssaiReference r;
        Serveurs->Creer(r);
        r = TypeEssaiReference();
        Numero = Serveurs->Creer(r);
        Ident = Serveurs->GetIdent(Numero);
    }
    ~ConversionsReferences() override
    {
        Liberer(Comptes);
        Liberer(Serveurs);
    }

    static QStringList Messages(const Ref<IResultat>& AResultat)
    {
        QStringList m;
        if (!AResultat)
            return m;
        m << AResultat->GetMessage();
        for (const Ref<IResultat>& r : AResultat->GetResultats())
            m << QStringLiteral("  ") + r->GetMessage();
        return m;
    }
};

TEST_F(ConversionsReferences, Lecture)
{
    struct Cas
    {
        const char* Nom;
        Cardinal Ident;
        bool Obligatoire;
        bool SansTableLue;
        bool AvecDefaut;
        Cardinal Attendu;
        QStringList Messages;
    };
    const Cas cas[] = {
        {"found", Ident, true, false, false, Numero, {}},
        {"optional, ident 0", 0, false, false, false, 0, {}},
        {"mandatory, ident 0", 0, true, false, false, 0,
         {"Erreur conversion déserialisation TXiEssaiComptes", "  Article inexistant TXiEssaiServeurs - IDENT = 0"}},
        {"unknown ident", 77, false, false, false, 0,
         {"Erreur conversion déserialisation TXiEssaiComptes", "  Article inexistant TXiEssaiServeurs - IDENT = 77"}},
        {"no in-memory table", 77, false, true, false, 0,
         {"Erreur conversion déserialisation Table obsolète et supprimée",
          "  Article inexistant TXiEssaiServeurs - IDENT = 77"}},
        {"with default", 77, true, false, true, 5, {}},
        {"with default, mandatory ident 0", 0, true, false, true, 5, {}},
    };
    for (const Cas& c : cas) {
        Ref<IResultat> resultat;
        EXPECT_EQ(NumeroArticleDepuisIdent(Serveurs, c.Ident, c.Obligatoire, c.SansTableLue ? nullptr : Comptes, resultat,
                                           c.AvecDefaut, 5),
                  c.Attendu)
            << c.Nom;
        EXPECT_EQ(Messages(resultat), c.Messages) << c.Nom;
        if (resultat) {
            EXPECT_TRUE(resultat->EstErreur()) << c.Nom;
        }
    }
}

TEST_F(ConversionsReferences, Ecriture)
{
    struct Cas
    {
        const char* Nom;
        bool SansTable;
        Cardinal Numero;
        bool Obligatoire;
        bool AvecDefaut;
        Cardinal Attendu;
        QStringList Messages;
    };
    const Cas cas[] = {
        {"found", false, Numero, true, false, Ident, {}},
        {"optional, number 0", false, 0, false, false, 0, {}},
        {"no referenced table, number 0", true, 0, false, false, 0, {}},
        {"no referenced table", true, 3, false, false, 0,
         {"Erreur conversion sérialisation TXiEssaiComptes", "  Table inexistante - Numero = 3"}},
        {"mandatory, number 0", false, 0, true, false, 0,
         {"Erreur conversion sérialisation TXiEssaiComptes", "  Article inexistant TXiEssaiServeurs - Numero = 0"}},
        {"unknown number", false, 9, false, false, 0,
         {"Erreur conversion sérialisation TXiEssaiComptes", "  Article inexistant TXiEssaiServeurs - Numero = 9"}},
        {"with default", false, 9, false, true, 5, {}},
    };
    for (const Cas& c : cas) {
        Ref<IResultat> resultat;
        EXPECT_EQ(IdentDepuisNumeroArticle(c.SansTable ? nullptr : Serveurs, c.Numero, c.Obligatoire, Comptes, resultat,
                                           c.AvecDefaut, 5),
                  c.Attendu)
            << c.Nom;
        EXPECT_EQ(Messages(resultat), c.Messages) << c.Nom;
    }
}

TEST_F(ConversionsReferences, DeuxEchecsDansUnEnregistrement)
{
    Ref<IResultat> resultat;
    EXPECT_EQ(NumeroArticleDepuisIdent(Serveurs, 0, true, Comptes, resultat), 0u);
    EXPECT_EQ(NumeroArticleDepuisIdent(Serveurs, Ident, true, Comptes, resultat), Numero);
    EXPECT_EQ(NumeroArticleDepuisIdent(Comptes, 41, false, Comptes, resultat), 0u);
    EXPECT_EQ(Messages(resultat), QStringList({"Erreur conversion déserialisation TXiEssaiComptes",
                                               "  Article inexistant TXiEssaiServeurs - IDENT = 0",
                                               "  Article inexistant TXiEssaiComptes - IDENT = 41"}));
}

} // namespace
