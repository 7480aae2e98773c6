// The Office 365 accounts table: new-account values, the unique address,
// the two lookups for absent accounts.

#include "admin/TableUTI_O365.h"

#include <gtest/gtest.h>

namespace {

struct TableO365 : ::testing::Test
{
    TXiO365* Table = Nouveau<TXiO365>();
    ~TableO365() override { Liberer(Table); }

    Cardinal Compte(const QString& AEmail, TypeEtatO365 AEtat)
    {
        TypeO365 compte;
        Table->InitialiserEnregistrement(compte);
        compte.Email = AEmail;
        compte.Etat = AEtat;
        return Table->Creer(compte);
    }
};

TEST_F(TableO365, NouveauCompteEtRecherches)
{
    TypeO365 nouveau;
    Table->InitialiserEnregistrement(nouveau);
    EXPECT_TRUE(nouveau.Synchronise);
    EXPECT_TRUE(nouveau.MotDePasse.MemeValeurQue(TypeMotDePasseChiffre::Create(QString())));

    const Cardinal a = Compte(QStringLiteral("a@ecole.fr"), TypeEtatO365::EO_Normal);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(Table->GetEmailO365(a), QStringLiteral("a@ecole.fr"));
    EXPECT_EQ(Table->GetEtatO365(a), TypeEtatO365::EO_Normal);
    // An absent account answers like an asked creation.
    for (Cardinal absent : {0u, a + 1})
    {
        EXPECT_EQ(Table->GetEmailO365(absent), QString());
        EXPECT_EQ(Table->GetEtatO365(absent), TypeEtatO365::EO_DemandeCreation);
    }
    // One account per address.
    EXPECT_ANY_THROW(Compte(QStringLiteral("a@ecole.fr"), TypeEtatO365::EO_Fantome));
    EXPECT_EQ(Table->IndexEmail()->Numeros(), TCardinalDynArray({a}));
    EXPECT_NE(Compte(QStringLiteral("b@ecole.fr"), TypeEtatO365::EO_Normal), 0u);
    EXPECT_TRUE(Table->IndexEmail()->EstUnique());
    EXPECT_FALSE(Table->IndexEtat()->EstUnique());
}

} // namespace
