// Every parameter set of the model in one base: what the common form
// promises of each, beyond the replay that tests/model/DeclarationsTest.cpp
// walks: numbers that no field bears change nothing, and a change inside
// nested transactions is rolled back level by level.

#include "SupportParametres.h"

#include <QSet>

namespace {

// The sample modification of a field, as a dictionary.
void AjouterEchantillon(const TDeclarationChampParametres& AChamp, TDictionnaireParametres& AParametres)
{
    for (const Ref<ICustomParametre>& p : AChamp.Echantillon())
        if (!AParametres.GetParametre(p->GetNom()))
            AParametres.Ajouter(p);
}

QList<TDeclarationChampParametres> ChampsModifiables(const TDeclarationParametres& AJeu)
{
    QList<TDeclarationChampParametres> champs;
    for (const TDeclarationChampParametres& c : AJeu.Champs)
        if (c.Numero >= 0 && !c.Transitoire)
            champs.append(c);
    return champs;
}

TEST_F(BaseParametres, UnNumeroQuAucunChampNePorteNeChangeRien)
{
    for (const TDeclarationParametres& d : DeclarationsParametres_model()) {
        SCOPED_TRACE(d.Classe->Nom.toStdString());
        TParametresBase* p = static_cast<TParametresBase*>(Base->Objets.Objet(d.Classe));
        // Every parameter the set knows, so that only the number decides.
        TDictionnaireParametres tous;
        QSet<Integer> numeros;
        Integer plusGrand = 0;
        for (const TDeclarationChampParametres& c : d.Champs) {
            if (c.Numero < 0)
                continue;
            AjouterEchantillon(c, tous);
            numeros.insert(c.Numero);
            plusGrand = std::max(plusGrand, c.Numero);
        }
        const QByteArray avant = FormeEcrite(p, true);
        for (Integer n = 0; n <= plusGrand + 1; ++n) {
            if (numeros.contains(n))
                continue;
            SCOPED_TRACE(n);
            EXPECT_NO_THROW(p->AppliquerModification(n, &tous));
            EXPECT_EQ(FormeEcrite(p, true), avant);
        }
        EXPECT_TRUE(Trans->Commandes().isEmpty());
        EXPECT_TRUE(Evenements.isEmpty());
    }
}

TEST_F(BaseParametres, LeRollbackSuitLesTransactionsImbriquees)
{
    for (const TDeclarationParametres& d : DeclarationsParametres_model()) {
        SCOPED_TRACE(d.Classe->Nom.toStdString());
        TParametresBase* p = static_cast<TParametresBase*>(Base->Objets.Objet(d.Classe));
        const QList<TDeclarationChampParametres> champs = ChampsModifiables(d);
        ASSERT_FALSE(champs.isEmpty());
        TDictionnaireParametres premier, dernier;
        AjouterEchantillon(champs.first(), premier);
        AjouterEchantillon(champs.last(), dernier);
        const QString info = p->NomInfoRollback();
        const QByteArray avant = FormeEcrite(p, true);

        // A change seen first by the inner transaction gives a snapshot to
        // both; each rollback gives back the set as its transaction found it.
        {
            const Ref<ITransactionBase> exterieure = Base->DebuterTransaction(false);
            p->AppliquerModification(champs.first().Numero, &premier);
            const QByteArray apresPremier = FormeEcrite(p, true);
            EXPECT_NE(apresPremier, avant);
            const Ref<ITransactionBase> interieure = Base->DebuterTransaction(false);
            EXPECT_EQ(interieure->InfosTransaction(info), nullptr);
            if (champs.size() > 1) {
                p->AppliquerModification(champs.last().Numero, &dernier);
                EXPECT_NE(interieure->InfosTransaction(info), nullptr);
                EXPECT_NE(FormeEcrite(p, true), apresPremier);
            }
            interieure->Rollback();
            EXPECT_EQ(FormeEcrite(p, true), apresPremier);
            exterieure->Rollback();
            EXPECT_EQ(FormeEcrite(p, true), avant);
        }
        // The first change inside two new levels: one snapshot for each,
        // none taken again by a later change.
        {
            const Ref<ITransactionBase> exterieure = Base->DebuterTransaction(false);
            const Ref<ITransactionBase> interieure = Base->DebuterTransaction(false);
            p->AppliquerModification(champs.first().Numero, &premier);
            TInfosTransactionSupplementaire* instantane = exterieure->InfosTransaction(info);
            EXPECT_NE(instantane, nullptr);
            EXPECT_NE(interieure->InfosTransaction(info), nullptr);
            interieure->Commit();
            p->AppliquerModification(champs.last().Numero, &dernier);
            EXPECT_EQ(exterieure->InfosTransaction(info), instantane);
            exterieure->Rollback();
            EXPECT_EQ(FormeEcrite(p, true), avant);
        }
        EXPECT_TRUE(Trans->Commandes().isEmpty()) << "a rolled-back transaction commits no command";
    }
}

} // namespace
