// The value types of questionnaires, messages and panels: the compressed XML
// document and its bounds, fractions and their cumulation, question kinds,
// SMS states, media texts, themes, administered persons.

#include "model/personnes/TableOB_SousFamilleAdministre.h"
#include "model/personnes/Type_Messages.h"
#include "model/personnes/Type_QCM.h"
#include "model/personnes/Type_Theme.h"
#include "model/personnes/Type_XMLCompresse.h"

#include "core/serialization/XmlDocument.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

using namespace Qt::StringLiterals;

TDocumentXml Document(const QString& ATexte)
{
    TDocumentXml d = TDocumentXml::Creer(false);
    d.LoadXML(ATexte);
    return d;
}

TBytes Zlib(const QByteArray& AOctets)
{
    uLongf taille = compressBound(uLong(AOctets.size()));
    TBytes sortie(qsizetype(taille), Qt::Uninitialized);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.constData()),
                        uLong(AOctets.size()), 9),
              Z_OK);
    sortie.resize(qsizetype(taille));
    return sortie;
}

QByteArray Utf16(const QString& ATexte)
{
    return QByteArray(reinterpret_cast<const char*>(ATexte.utf16()), ATexte.size() * 2);
}

// ---------------------------------------------------------------------------

TEST(XMLCompresse, AllerRetourDUnDocumentDeTroisQuestions)
{
    const QString texte = u"<solutions>\n  <question n=\"1\">A</question>\n  <question n=\"2\"> B </question>\n"
                          u"  <question n=\"3\"/>\n</solutions>"_s;
    TypeXMLCompresse x;
    x.SetDocument(Document(texte));
    ASSERT_FALSE(x.EstVide());
    // One zlib stream of the UTF-16LE text.
    QByteArray octets(1 << 16, Qt::Uninitialized);
    uLongf taille = uLongf(octets.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(octets.data()), &taille, reinterpret_cast<const Bytef*>(x.FBuffer.constData()),
                         uLong(x.FBuffer.size())),
              Z_OK);
    octets.resize(qsizetype(taille));
    EXPECT_EQ(octets, Utf16(Document(texte).Xml()));

    const TDocumentXml relu = x.GetDocument();
    EXPECT_EQ(relu.Xml(), Document(texte).Xml());
    // White space kept.
    EXPECT_EQ(SelectionnerNoeuds(relu, u"solutions/question"_s).Length(), 3);
    EXPECT_EQ(LireValeurNoeud(relu, u"solutions/question[2]/text()"_s), u" B "_s);
}

TEST(XMLCompresse, ValeurVideDonneLaDeclarationSeule)
{
    TypeXMLCompresse x;
    const TDocumentXml d = x.GetDocument();
    EXPECT_TRUE(d.DocumentElement().EstNul());
    const QString texte = TStringReprXMLCompresse::Texte(x);
    EXPECT_TRUE(texte.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\""_s)) << texte.toStdString();
    // Nothing after the declaration.
    EXPECT_TRUE(texte.mid(texte.indexOf(u"?>"_s) + 2).trimmed().isEmpty()) << texte.toStdString();
    // A document without root stores nothing.
    x.FBuffer = TBytes("x");
    x.SetDocument(TDocumentXml::Creer(true));
    EXPECT_TRUE(x.EstVide());
}

TEST(XMLCompresse, FluxRefusesDonnentUnDocumentVide)
{
    struct TCas
    {
        const char* Nom;
        TBytes Octets;
    };
    // About 1 KiB of stream inflating to 1 MiB, past a cap of 64 KiB.
    QString grand = u"<a>"_s + QString(512 * 1024 - 8, u'x') + u"</a>"_s;
    const TBytes bombe = Zlib(Utf16(grand));
    ASSERT_LT(bombe.size(), 4096);
    const TBytes dtd = Zlib(Utf16(u"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"_s));
    TBytes tronque = Zlib(Utf16(u"<solutions><question/></solutions>"_s));
    tronque.chop(4);
    const TCas cas[] = {
        {"au-delà du plafond", bombe},
        {"document avec DTD", dtd},
        {"flux tronqué", tronque},
        {"pas un flux zlib", TBytes("pas du zlib")},
        {"texte UTF-16 impair", Zlib(QByteArray("<a/>x"))},
    };
    DefinirTailleMaxXMLCompresse(64 * 1024);
    for (const TCas& c : cas) {
        TypeXMLCompresse x;
        x.FBuffer = c.Octets;
        const TDocumentXml d = x.GetDocument();
        EXPECT_TRUE(d.DocumentElement().EstNul()) << c.Nom;
        EXPECT_EQ(SelectionnerDansXMLCompresse(x, u"a"_s).Length(), 0) << c.Nom;
    }
    // The same stream under the default cap is read.
    DefinirTailleMaxXMLCompresse(0);
    EXPECT_EQ(TailleMaxXMLCompresse(), cTailleMaxXMLCompresseParDefaut);
    TypeXMLCompresse x;
    x.FBuffer = bombe;
    EXPECT_FALSE(x.GetDocument().DocumentElement().EstNul());
}

// ---------------------------------------------------------------------------

TEST(Fractions, SommeSurLePlusPetitMultipleCommun)
{
    TypeCumulFractions cumul = CreerCumulFractions();
    for (const auto& [n, d] : {std::pair<UInt64, UInt64>{1, 2}, {1, 3}, {1, 2}, {0, 5}, {3, 0}})
        AjouterFraction(cumul, TypeFraction{n, d});
    EXPECT_EQ(cumul.size(), 2u);
    const TypeFraction somme = SommeDesFractions(cumul);
    EXPECT_EQ(somme.Numerateur, 8u);
    EXPECT_EQ(somme.Denominateur, 6u);
    EXPECT_DOUBLE_EQ(somme.Valeur(), 8.0 / 6.0);

    // Denominators with common factors: 1/4 + 1/6 = 5/12, not 10/24.
    TypeCumulFractions communs;
    AjouterFraction(communs, {1, 4});
    AjouterFraction(communs, {1, 6});
    EXPECT_EQ(SommeDesFractions(communs).Numerateur, 5u);
    EXPECT_EQ(SommeDesFractions(communs).Denominateur, 12u);

    const TypeFraction vide = SommeDesFractions(CreerCumulFractions());
    EXPECT_EQ(vide.Numerateur, 0u);
    EXPECT_EQ(vide.Denominateur, 1u);
    EXPECT_EQ((TypeFraction{3, 0}.Valeur()), 0.0);
}

TEST(Fractions, VingtCinqDenominateursPremiersDonnentLeBonScore)
{
    // Their product passes 2^64 (a product in 64 bits would wrap and give
    // a wrong score).
    const UInt64 premiers[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    TypeCumulFractions cumul;
    double attendu = 0.0;
    for (UInt64 p : premiers) {
        AjouterFraction(cumul, {p - 1, p});
        attendu += double(p - 1) / double(p);
    }
    const TypeFraction somme = SommeDesFractions(cumul);
    EXPECT_NEAR(somme.Valeur(), attendu, 1e-9);
    EXPECT_NE(somme.Denominateur, 0u);

    // A numerator sum that passes 2^64 on a common denominator.
    TypeCumulFractions grand;
    AjouterFraction(grand, {~UInt64(0), 3});
    AjouterFraction(grand, {~UInt64(0), 2});
    EXPECT_NEAR(SommeDesFractions(grand).Valeur() / (double(~UInt64(0)) * (1.0 / 3 + 1.0 / 2)), 1.0, 1e-9);
}

// ---------------------------------------------------------------------------

TEST(TypesQCM, GenreDesQuestionsDepuisLeursTextes)
{
    using G = TypeGenreExerciceDeQuestionnaire;
    struct TCas
    {
        const char16_t* Type;
        const char16_t* Variante;
        G Attendu;
    };
    const TCas cas[] = {
        {u"multichoice", u"", G::GEQ_SingleChoice}, {u"truefalse", u"", G::GEQ_TrueFalse},
        {u"numerical", u"", G::GEQ_NumericalAnswer}, {u"shortanswer", u"", G::GEQ_ShortAnswer},
        {u"spellanswer", u"", G::GEQ_SpellAnswer},   {u"matching", u"", G::GEQ_Matching},
        {u"cloze", u"", G::GEQ_ClozeField},          {u"cloze", u"fixed", G::GEQ_ClozeFixed},
        {u"cloze", u"variable", G::GEQ_ClozeVariable}, {u"essay", u"", G::GEQ_Essay},
        {u"description", u"", G::GEQ_Essay},         {u"Essay", u"", G::GEQ_Inconnu},
        {u"truefalse", u"variable", G::GEQ_TrueFalse}, {u"", u"", G::GEQ_SingleChoice},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(GenreExerciceDeQuestionnaireDepuisTexte(QString::fromUtf16(c.Type), QString::fromUtf16(c.Variante)), c.Attendu)
            << QString::fromUtf16(c.Type).toStdString();

    EXPECT_EQ(TMethodesEnsembleParametresQCM::EnsembleVersCardinal(
                  {TypeParametreQCM::PQCM_MelangerLesQuestions, TypeParametreQCM::PQCM_RessentiRepondant}),
              10u);
    EXPECT_FALSE(EtatsExecutionQCMSaufARefaire().Contient(TypeEtatExecutionQCMPourRepondant::EQR_ARefaire));
    EXPECT_EQ(LibelleModeCorrectionQCM(TypeModeCorrectionQCM::FBQ_CorrigeALaFin), u"Corrigé en fin de questionnaires"_s);
}

// ---------------------------------------------------------------------------

TEST(EtatsSMS, EtatsDesCodesEtLeursTextes)
{
    using E = TypeEtatSMS;
    struct TCas
    {
        Integer Code;
        E Etat;
        const char16_t* Detaille;
        const char16_t* Court;
    };
    const TCas cas[] = {
        {-3, E::ES_Inconnu, u"(-3) État inconnu", u"Envoyé"},
        {-2, E::ES_ErreurInconnue, u"(-2) Erreur inconnue", u"Erreur inconnue (code = -2)"},
        {-1, E::ES_ErreurInconnue, u"(-1) Erreur inconnue", u"Erreur inconnue (code = -1)"},
        {0, E::ES_NonEnvoye, u"(0) SMS non envoyé", u"SMS non envoyé"},
        {1, E::ES_SMSEnAttente, u"(1) SMS en attente", u"Envoyé"},
        {2, E::ES_SMSEnvoye, u"(2) Envoyé", u"Envoyé"},
        {3, E::ES_SMSRecu, u"(3) Reçu", u"Reçu"},
        {4, E::ES_SMSInconnu, u"(4) SMS inconnu", u"En échec"},
        {5, E::ES_SMSRejeteAvantEnvoi, u"(5) Rejeté avant envoi", u"En échec"},
        {6, E::ES_SMSAbandonne, u"(6) Envoi abandonné", u"En échec"},
        {7, E::ES_DestinataireInjoignable, u"(7) Destinataire injoignable", u"En échec"},
        {8, E::ES_EnErreur, u"(8) Erreur d'envoi", u"En échec"},
        {9, E::ES_ErreurInconnue, u"(9) Erreur inconnue", u"Erreur inconnue (code = 9)"},
        {10, E::ES_ErreurInconnue, u"(10) Erreur inconnue", u"Erreur inconnue (code = 10)"},
    };
    for (const TCas& c : cas) {
        const E etat = EtatSMSDeCode(c.Code);
        EXPECT_EQ(etat, c.Etat) << c.Code;
        EXPECT_EQ(LibelleEtatSMS(etat, c.Code, QString(), true), QString::fromUtf16(c.Detaille)) << c.Code;
        EXPECT_EQ(LibelleEtatSMS(etat, c.Code, QString(), false), QString::fromUtf16(c.Court)) << c.Code;
    }
    EXPECT_EQ(LibelleEtatSMS(E::ES_ErreurInconnue, 12, u"quota"_s, true), u"(12) Erreur inconnue (\"quota\")"_s);
    EXPECT_EQ(LibelleEtatSMS(E::ES_ErreurInconnue, 12, u"quota"_s, false), u"quota"_s);
    EXPECT_EQ(TMethodesEnsembleEtatsSMS::EnsembleEnCardinal(EtatsSMSOuverts()), 1039u);
}

TEST(MediasLettres, TexteDesMediasDansLeurOrdre)
{
    using M = TypeMediaMessage;
    const TypeMediaLettreEnvoyee trois{M::MLE_Lettre, M::MLE_Courriel, M::MLE_PDF};
    EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(trois, true, true, true, true), u"Courrier et PDF et e-mail"_s);
    EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(trois, true, true, true, false), u"Courrier et e-mail"_s);
    EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee({}, true, true, true, true), QString());
    EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee({M::MLE_Maileva}, true, true, true, true), u"Maileva"_s);
}

// ---------------------------------------------------------------------------

TEST(Themes, AllerRetourParLesJeuxDeCouleurs)
{
    for (Integer i = 1; i <= 14; ++i) {
        const auto t = TypeTheme(i);
        EXPECT_EQ(TTheme::JeuxCouleursToTheme(TTheme::ThemeToJeuxCouleurs(t)), t) << i;
        EXPECT_TRUE(TTheme::NomTheme(t).isEmpty());
    }
    EXPECT_EQ(TTheme::ThemeToJeuxCouleurs(TypeTheme::Gris), TTheme::ThemeToJeuxCouleurs(TypeTheme::Taupe));
    EXPECT_EQ(TTheme::JeuxCouleursToTheme(TTheme::ThemeToJeuxCouleurs(TypeTheme::Gris)), TypeTheme::Taupe);
    const TJeuxCouleurs perso = TTheme::ThemeToJeuxCouleurs(TypeTheme::Personnalise);
    EXPECT_EQ(perso.Nom, u"Personnalisée"_s);
    EXPECT_EQ(perso.CouleurClaire, 0);
    EXPECT_EQ(TTheme::JeuxCouleursToTheme(perso), TypeTheme::Gris);
    // Colours stored 0x00BBGGRR: Bleu's light colour DAE5F2.
    EXPECT_EQ(TTheme::ThemeToJeuxCouleurs(TypeTheme::Bleu).CouleurClaire, 0xF2E5DA);
    TJeuxCouleurs minuscule;
    minuscule.Nom = u"taupe"_s;
    EXPECT_EQ(TTheme::JeuxCouleursToTheme(minuscule), TypeTheme::Gris);
    EXPECT_EQ(TTheme::JeuxCouleursToTheme(TJeuxCouleurs{}), TypeTheme::Gris);
    EXPECT_EQ(TMethodesEnsembleNatureCours::EnsembleVersCardinal({}), 0u);
    EXPECT_EQ(TMethodesEnsembleNatureCours::EnsembleVersCardinal({TypeNatureCours::nc_Cours, TypeNatureCours::nc_CoursAnnule}), 3u);
    EXPECT_EQ(TexteGenreAffichePanneau(TypeGenreAffichePanneau::gap_SalleNom), u"gap_SalleLibelle"_s);
    EXPECT_EQ(TexteGenreAffichePanneau(TypeGenreAffichePanneau(19)), QString());
}

TEST(Administres, SeparerEtConstruire)
{
    TypeEnsembleCardinal utilisateurs, groupes;
    SeparerAdministres({}, utilisateurs, groupes);
    EXPECT_EQ(utilisateurs.Count(), 0);
    EXPECT_EQ(groupes.Count(), 0);
    SeparerAdministres({TypeAdministre::Create(TypeGenreAdministre::User, 5), TypeAdministre::Create(TypeGenreAdministre::Grp, 5),
                        TypeAdministre::Create(TypeGenreAdministre::User, 2)},
                       utilisateurs, groupes);
    EXPECT_TRUE(utilisateurs.IsEqual({2, 5}));
    EXPECT_TRUE(groupes.IsEqual({5}));
    const TypeAdministreDynArray a = ConstruireAdministres({3, 3}, {});
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a.first(), TypeAdministre::Create(TypeGenreAdministre::User, 3));
    const TypeAdministreDynArray b = ConstruireAdministres({4}, {9});
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b.first().Genre, TypeGenreAdministre::Grp);
}

} // namespace
