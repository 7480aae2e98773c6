#include "model/ParametresOB_Notation.h"

#include "SupportParametres.h"

#include "compat/rtl/Classes.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/valeurs/ParametresTypes.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using namespace Qt::StringLiterals;

TEST(ParametresNotation, DefaultsByCountry)
{
    struct TCas
    {
        const char* Nom;
        TypePaysDistribution Pays;
        double Bareme, Seuil;
    } cas[] = {{"France", TypePaysDistribution::FRANCE, 20, 10},
               {"Italie", TypePaysDistribution::ITALIE, 30, 18},
               {"Belgique", TypePaysDistribution::BELGIQUE, 30, 15}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TExtensionsPays extensions(c.Pays);
        auto* p = Nouveau<TParametresNotation>();
        p->SetDictionnaireExtensions(extensions.Extensions());
        p->InitialiserParDefaut();
        EXPECT_DOUBLE_EQ(c.Bareme, p->GetBaremeNotation());
        EXPECT_DOUBLE_EQ(c.Seuil, p->GetSeuilNotation());
        EXPECT_EQ(100, p->GetInvPrecisionNotation());
        EXPECT_TRUE(p->GetProfService() && p->GetMoyenneMatiere() && p->GetAvecSousService() && p->GetMoyenneSousService() && p->GetProfSousService() && p->GetMatiereSousService());
        EXPECT_FALSE(p->GetAppreciationSousService());
        EXPECT_EQ(u"ECTS accordés sur la base de la moyenne générale"_s, p->GetHintRattrapage());
        EXPECT_DOUBLE_EQ(2.0, p->GetEcartSeuilPourRattrapage());
        Liberer(p);
    }
}

TEST(ParametresNotation, WrittenFormAndReplay)
{
    auto* p = Nouveau<TParametresNotation>();
    p->InitialiserParDefaut();
    p->SetHintRattrapage(u"é"_s);
    // Three numbers, seven Booleans, one text, one number.
    const QByteArray attendu = QByteArray::fromHex("0000000000003440"
                                                   "64000000"
                                                   "0000000000002440"
                                                   "01010101000101"
                                                   "02000000c3a9"
                                                   "0000000000000040");
    const QByteArray obtenu = FormeEcrite(p);
    EXPECT_EQ(attendu.toHex(), obtenu.toHex());

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreDouble::Creer(12.0, u"ASeuilNotation"_s));
    EXPECT_NO_THROW(p->ExecuterModification(9, dictionnaire));
    EXPECT_DOUBLE_EQ(12.0, p->GetSeuilNotation());
    // Number 8 is the resit hint: it looks for its own parameter.
    EXPECT_ANY_THROW(p->ExecuterModification(8, dictionnaire));
    EXPECT_DOUBLE_EQ(12.0, p->GetSeuilNotation());
    Liberer(dictionnaire);
    dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(10, u"AInvPrecisionNotation"_s));
    EXPECT_NO_THROW(p->ExecuterModification(10, dictionnaire));
    EXPECT_EQ(10, p->GetInvPrecisionNotation());
    // Unused numbers do nothing.
    EXPECT_NO_THROW(p->ExecuterModification(12, dictionnaire));
    Liberer(dictionnaire);
    Liberer(p);
}

} // namespace
