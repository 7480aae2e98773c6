#include "netbase/base/NetResultat.h"

#include "core/valeurs/NetException.h"

#include <gtest/gtest.h>

TEST(NetResultat, RefusDeCreationSansIndexEstUneErreurSimple)
{
    Ref<IResultat> r(Nouveau<TResultatBaseCreationImpossible>(QStringLiteral("SALLE"), QString()));
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Cet article existe déjà"));
    EXPECT_FALSE(r->EstAnnulation());
    std::unique_ptr<EResultat> e(r->CreerException());
    EXPECT_EQ(e->ClassType(), EResultat::Classe());
}

TEST(NetResultat, RefusParIndexEstUneAnnulationEtNommeIndexEnDebug)
{
    Ref<IResultat> r(Nouveau<TResultatBaseCreationImpossible>(QStringLiteral("SALLE"), QStringLiteral("Nom")));
    EXPECT_TRUE(r->EstAnnulation());
    std::unique_ptr<EResultat> e(r->CreerException());
    EXPECT_EQ(e->ClassType(), EResultatAnnulation::Classe());
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Cet article existe déjà"));
    SetModeDebugNetResultat(true);
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Cet article existe déjà: Nom (SALLE)"));
    Ref<IResultat> sansTable(Nouveau<TResultatBaseModificationImpossible>(QString(), QStringLiteral("Nom")));
    EXPECT_EQ(sansTable->GetMessage(), QStringLiteral("Modification impossible: Nom (?\?\?)"));
    SetModeDebugNetResultat(false);
}

TEST(NetResultat, ArticleInexistantRepondSonMarqueur)
{
    Ref<IResultat> r(Nouveau<TResultatBaseArticleInexistant>(QStringLiteral("SALLE")));
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(r.Get()));
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Article Inexistant"));
}

TEST(NetException, AbandonLectureSelonLaCause)
{
    struct Cas
    {
        TypeCauseAbandonLecture Cause;
        QString MessageDonne;
        QString TitreAttendu;
        QString MessageAttendu;
    };
    const QString titre = QStringLiteral("Lecture de la base impossible");
    const QString message = QStringLiteral("Lecture de ce fichier de données impossible !");
    const Cas cas[] = {
        {TypeCauseAbandonLecture::ResterSilencieux, {}, {}, {}},
        {TypeCauseAbandonLecture::CausePreRenseignee, {}, titre, message},
        {TypeCauseAbandonLecture::CausePreRenseignee, QStringLiteral("à moi"), {}, QStringLiteral("à moi")},
        {TypeCauseAbandonLecture::ErreurInconnue, QStringLiteral("x"), titre, message},
    };
    for (const Cas& c : cas) {
        EExceptionAbandonLecture e(c.Cause, nullptr);
        if (!c.MessageDonne.isEmpty())
            e.SetMessage(c.MessageDonne);
        e.DeterminerMessageEtTitreSelonCause();
        EXPECT_EQ(e.Titre(), c.TitreAttendu);
        EXPECT_EQ(e.Message(), c.MessageAttendu);
    }
}

TEST(NetException, VersionUlterieureDonneLienOuMenu)
{
    EExceptionAbandonLectureVersionUlterieure lien(QStringLiteral("ORBALIS"), {2027, 1, 0, 3}, QStringLiteral("https://x"), false,
                                                   false, nullptr);
    lien.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(lien.Titre(), QStringLiteral("Mettez à jour ORBALIS !"));
    EXPECT_EQ(lien.Message(), QStringLiteral("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 2027 "
                                             "(<a href=\"https://x\">https://x</a>)"));
    EExceptionAbandonLectureVersionUlterieure menu(QStringLiteral("ORBALIS"), {2027}, {}, true, true, nullptr);
    menu.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(menu.Titre(), QStringLiteral("Mettez à jour votre version de consultation de ORBALIS !"));
    EXPECT_TRUE(menu.Message().endsWith(QStringLiteral(" (Assistance > Mise à jour...)")));
}

TEST(NetException, ArretServeurRepondSonMarqueur)
{
    EExceptionArretServeurNecessaire e(nullptr);
    Ref<IArretServeurNecessaire> marqueur;
    void* p = nullptr;
    EXPECT_EQ(e.QueryInterface(IArretServeurNecessaire::IID, &p), S_OK);
    if (p)
        static_cast<IInterface*>(static_cast<IArretServeurNecessaire*>(p))->_Release();
}
