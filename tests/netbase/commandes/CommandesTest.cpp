// The four commands on the wire, read back, and refused when their counts
// do not fit in what remains.

#include "BaseCommandes.h"

#include "core/serialization/FormateurBinaire.h"

#include <QtEndian>

using essai::Hex;
using essai::Octets;

namespace {

struct Golden
{
    const char* Nom;
    std::function<TCommandeModification*(Base&)> Creer;
    const char* Octets;
};

// Each command in its CMD section, as the server writes it.
TEST(Commandes, SectionsHaveTheirGoldenBytes)
{
    Base b;
    b.Charger(10, u"A"_s, 7);
    b.Charger(20, u"B"_s, 8);
    b.Charger(30, u"C"_s, 9);
    const Golden cas[] = {
        {"MA creation",
         [](Base& x) { return Nouveau<TCommandeModificationArticleElementaire>(x.Net->Table(), 0, 1); },
         "03 00 00 00 43 4D 44  28 00 00 00"
         "02 00 00 00 4D 41  05 00 00 00 53 41 4C 4C 45  00 00 00 00  11 00 00 00"
         "0A 00 00 00  0A 00 00 00 01 00 00 00 41 07 00 00 00"},
        {"MA modification",
         [](Base& x) { return Nouveau<TCommandeModificationArticleElementaire>(x.Net->Table(), 1, 3); },
         "03 00 00 00 43 4D 44  28 00 00 00"
         "02 00 00 00 4D 41  05 00 00 00 53 41 4C 4C 45  01 00 00 00  11 00 00 00"
         "1E 00 00 00  1E 00 00 00 01 00 00 00 43 09 00 00 00"},
        {"SB three idents",
         [](Base& x) { return Nouveau<TCommandeSuppressionArticles>(x.Net->Table(), TCardinalDynArray{10, 40, 30}); },
         "03 00 00 00 43 4D 44  1F 00 00 00"
         "02 00 00 00 53 42  05 00 00 00 53 41 4C 4C 45  03 00 00 00  0A 00 00 00 28 00 00 00 1E 00 00 00"},
        {"SB count 0",
         [](Base& x) { return Nouveau<TCommandeSuppressionArticles>(x.Net->Table(), TCardinalDynArray{}); },
         "03 00 00 00 43 4D 44  13 00 00 00"
         "02 00 00 00 53 42  05 00 00 00 53 41 4C 4C 45  00 00 00 00"},
        {"NO without parameter bytes",
         [](Base& x) {
             return Nouveau<TCommandeNotification>(x.Net->Notifications(),
                                                   TGUID::FromString(u"{00112233-4455-6677-8899-AABBCCDDEEFF}"_s), 5, QByteArray(), 0x8000);
         },
         "03 00 00 00 43 4D 44  33 00 00 00"
         "02 00 00 00 4E 4F  0D 00 00 00 4E 4F 54 49 46 49 43 41 54 49 4F 4E 53"
         "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF  05 00 00 00  00 00 00 00  00 80 00 00"},
    };
    for (const Golden& c : cas) {
        SCOPED_TRACE(c.Nom);
        TCommandeModification* commande = c.Creer(b);
        EXPECT_EQ(Hex(QByteArray(TFluxCommandes::Section(commande))), Hex(c.Octets));
        Liberer(commande);
    }
}

// "MP": the set's name, the setter, then each value's name and the value as
// an object (its class's meta-information name, then its content).
TEST(Commandes, ParameterCommandHasItsGoldenHead)
{
    Base b;
    TCommandeModificationParametreBase commande(b.Net->NetDonneeDeNom(u"PARAMBASE"_s), u"ESSAI"_s, 0,
                                                {Ref<ICustomParametre>(TParametreInteger::Creer(42, u"ADuree"_s))});
    const QByteArray section = TFluxCommandes::Section(&commande);
    const QByteArray tete = Octets("03 00 00 00 43 4D 44");
    ASSERT_TRUE(section.startsWith(tete));
    EXPECT_EQ(Hex(section.mid(11, 46)), Hex("02 00 00 00 4D 50  09 00 00 00 50 41 52 41 4D 42 41 53 45  05 00 00 00 45 53 53 41 49"
                                            "00 00 00 00  01 00 00 00  06 00 00 00 41 44 75 72 65 65"));
    // The value ends the section: its 4 bytes, 42.
    EXPECT_EQ(Hex(section.right(4)), Hex("2A 00 00 00"));

    TCommandeModification* lue = TFluxCommandes::LireCommande(Charge(section), b.Net->ContexteSerialisation());
    auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(lue);
    ASSERT_TRUE(mp);
    EXPECT_EQ(mp->Nom(), u"ESSAI"_s);
    ASSERT_TRUE(mp->Valeurs());
    EXPECT_EQ(mp->Valeurs()->GetInteger(u"ADuree"_s), 42);
    Liberer(lue);
}

// "MP" executed: the named set takes the values; an unknown name changes
// nothing and reports nothing. A count of 0 reads as an empty dictionary.
TEST(Commandes, ParameterCommandsReachTheirSetByName)
{
    Base b;
    TNetDonneeParametresBase* parametres = static_cast<TNetDonneeParametresBase*>(b.Net->NetDonneeDeNom(u"PARAMBASE"_s));
    struct Cas
    {
        QString Nom;
        QList<Ref<ICustomParametre>> Valeurs;
        Integer Duree;
    };
    const Cas cas[] = {
        {u"ESSAI"_s, {Ref<ICustomParametre>(TParametreInteger::Creer(42, u"ADuree"_s))}, 42},
        {u"INCONNU"_s, {Ref<ICustomParametre>(TParametreInteger::Creer(7, u"ADuree"_s))}, 42},
        {u"INCONNU"_s, {}, 42},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom.toStdString());
        TCommandeModificationParametreBase mp(parametres, c.Nom, 0, c.Valeurs);
        TCommandeModification* lue = TFluxCommandes::LireCommande(Charge(TFluxCommandes::Section(&mp)), b.Net->ContexteSerialisation());
        ASSERT_TRUE(static_cast<TCommandeModificationParametreBase*>(lue)->Valeurs());
        EXPECT_EQ(static_cast<TCommandeModificationParametreBase*>(lue)->Valeurs()->Count(), Integer(c.Valeurs.size()));
        EXPECT_FALSE(lue->Executer());
        Liberer(lue);
        EXPECT_EQ(b.Xi->Parametres->Duree(), c.Duree);
    }
}

// Only typed parameters are rebuilt from the values of an "MP".
TEST(Commandes, ParameterValuesOfAnotherClassAreRefused)
{
    Base b;
    TCommandeModificationParametreBase commande(b.Net->NetDonneeDeNom(u"PARAMBASE"_s), u"ESSAI"_s, 0,
                                                {Ref<ICustomParametre>(TParametreInteger::Creer(42, u"ADuree"_s))});
    QByteArray payload = Charge(TFluxCommandes::Section(&commande));
    // The value's class name, "TPARAMETREINTEGER" or alike, becomes a command's.
    const qsizetype i = payload.indexOf("ADuree") + 6;
    const Integer longueur = qFromLittleEndian<Integer>(payload.constData() + i);
    const QByteArray autre = "TCOMMANDENOTIFICATION";
    QByteArray nom(4, 0);
    qToLittleEndian<Integer>(Integer(autre.size()), nom.data());
    payload = payload.left(i) + nom + autre + payload.mid(i + 4 + longueur);
    try {
        Liberer(TFluxCommandes::LireCommande(payload, b.Net->ContexteSerialisation()));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_TRUE(E.Message().contains(u"n'est pas autorisée"_s)) << E.Message().toStdString();
    }
}

TEST(Commandes, ReadingAnAliasMakesItsClassAndWritingGivesTheAlias)
{
    Base b;
    b.Charger(10, u"A"_s, 7);
    TCommandeModificationArticleElementaire ma(b.Net->Table(), 0, 1);
    const QByteArray section = TFluxCommandes::Section(&ma);
    EXPECT_FALSE(section.contains("TCommande"));
    TCommandeModification* lue = TFluxCommandes::LireCommande(Charge(section), b.Net->ContexteSerialisation());
    auto* lu = dynamic_cast<TCommandeModificationArticleElementaire*>(lue);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Cible(), b.Net->Table());
    // The article waits until it is asked for.
    EXPECT_FALSE(lu->ArticleDecode());
    EXPECT_EQ(lu->Article()->Ident(), 10u);
    EXPECT_TRUE(lu->ArticleDecode());
    Liberer(lue);
}

TEST(Commandes, DeletionKeepsOnlyIdentsWithALocalArticle)
{
    Base b;
    b.Charger(10, u"A"_s, 1);
    b.Charger(20, u"B"_s, 2);
    b.Charger(30, u"C"_s, 3);
    b.Charger(40, u"D"_s, 4);
    TCommandeSuppressionArticles sb(b.Net->Table(), {40, 25, 10});
    TCommandeModification* lue = TFluxCommandes::LireCommande(Charge(TFluxCommandes::Section(&sb)), b.Net->ContexteSerialisation());
    EXPECT_EQ(static_cast<TCommandeSuppressionArticles*>(lue)->Idents(), (TCardinalDynArray{40, 10}));
    EXPECT_FALSE(lue->Executer());
    Liberer(lue);
    EXPECT_EQ(b.Noms(), (QStringList{u"B"_s, u"C"_s}));
}

TEST(Commandes, ModificationOfAnUnknownIdentChangesNothing)
{
    Base b;
    b.Charger(10, u"A"_s, 1);
    TCommandeModificationArticleElementaire ma(b.Net->Table(), 1, 1);
    QByteArray payload = Charge(TFluxCommandes::Section(&ma));
    // The article's ident, first of the stream, now designates no article.
    payload[payload.size() - 17] = 0x63;
    TCommandeModification* lue = TFluxCommandes::LireCommande(payload, b.Net->ContexteSerialisation());
    EXPECT_FALSE(lue->Executer());
    Liberer(lue);
    EXPECT_EQ(b.Noms(), QStringList{u"A"_s});
}

struct CasRefus
{
    const char* Nom;
    const char* Payload;
    bool TransTypage; // EInvalidCast rather than EReadError
};

// Hostile counts are refused before anything is sized; a target must be a
// net data of this base of the right kind.
TEST(Commandes, ReadingRefusesWhatDoesNotFit)
{
    Base b;
    const CasRefus cas[] = {
        {"SB count beyond the bytes", "02 00 00 00 53 42  05 00 00 00 53 41 4C 4C 45  FF FF FF 7F 0A 00 00 00", false},
        {"SB negative count", "02 00 00 00 53 42  05 00 00 00 53 41 4C 4C 45  FF FF FF FF", false},
        {"MA stream beyond the bytes", "02 00 00 00 4D 41  05 00 00 00 53 41 4C 4C 45  00 00 00 00  00 00 00 40 01 02", false},
        {"MP count beyond the bytes",
         "02 00 00 00 4D 50  09 00 00 00 50 41 52 41 4D 42 41 53 45  01 00 00 00 45  00 00 00 00  00 00 10 00", false},
        {"NO bytes beyond the bytes",
         "02 00 00 00 4E 4F  0D 00 00 00 4E 4F 54 49 46 49 43 41 54 49 4F 4E 53"
         "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF  05 00 00 00  FF FF FF 0F 00 00 00 00",
         false},
        {"unknown target", "02 00 00 00 53 42  03 00 00 00 58 59 5A  00 00 00 00", false},
        {"unknown alias", "02 00 00 00 5A 5A  05 00 00 00 53 41 4C 4C 45  00 00 00 00", false},
        {"a class name is no alias", "0C 00 00 00 54 4E 45 54 58 49 54 52 41 4E 53 00  00 00 00 00", false},
        {"SB on the parameters", "02 00 00 00 53 42  09 00 00 00 50 41 52 41 4D 42 41 53 45  00 00 00 00", true},
        {"truncated", "02 00 00 00 53 42  05 00 00 00 53 41", false},
    };
    for (const CasRefus& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.TransTypage)
            EXPECT_THROW(TFluxCommandes::LireCommande(Octets(c.Payload), b.Net->ContexteSerialisation()), EInvalidCast);
        else
            EXPECT_THROW(TFluxCommandes::LireCommande(Octets(c.Payload), b.Net->ContexteSerialisation()), EReadError);
    }
}

TEST(Commandes, MutualLinksFreeThemselvesAndKeepTheirTargets)
{
    auto* a = Nouveau<TLienInterfaces>(Nouveau<TReferencementMutuelDInterfaces>(), IAliasCommande::IID);
    Ref<ILienInterfaces> lienA(static_cast<ILienInterfaces*>(a));
    auto* cibleA = Nouveau<TCommandeNotification>();
    auto* cibleB = Nouveau<TCommandeNotification>();
    lienA->SetCible(static_cast<IFSFichierCommandes*>(cibleA));
    lienA->SetCibleDe(IAvecAliasCommande::IID, static_cast<IFSFichierCommandes*>(cibleB));
    // The second link was made and dropped at once: only the first is left.
    EXPECT_EQ(lienA->GetCibleDe(IAliasCommande::IID).Get(), lienA->GetCible().Get());
    lienA = nullptr;
    Liberer(cibleA);
    Liberer(cibleB);
}

} // namespace
