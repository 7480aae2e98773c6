// The compact XML form: structures as elements, texts escaped, objects in
// "Objet" and "NomMetaInfo" elements; reading consumes the document's
// elements and texts in order. Expected documents are written from that
// form, never from the formatter's own output.

#include "FormateurOutilsTest.h"

#include "core/serialization/FormateurXml.h"

#include <QStringDecoder>

#include <functional>

using namespace essai_formateur;
using namespace Qt::StringLiterals;

namespace {

const QString EnteteXml = QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// What was written after the header; fails when the header is not there.
QString Corps(TCustomMemoryStream& flux)
{
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString texte = decodeur.decode(Contenu(flux));
    EXPECT_TRUE(texte.startsWith(EnteteXml)) << texte.toStdString();
    return texte.mid(EnteteXml.size());
}

// A reader over the given text, the header in front.
Ref<IFormatter> Lecteur(TMemoryStream& flux, const QString& corps)
{
    Remplir(flux, (EnteteXml + corps).toUtf8());
    return NouveauRef<IFormatter, TFormateurXml>(&flux);
}

template <class E>
void AttendreMessage(const std::function<void()>& operation, const QString& message)
{
    try {
        operation();
        ADD_FAILURE() << "exception attendue : " << message.toStdString();
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

class FormateurXmlObjets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEssaiObjetFormateur::Declarer(TEssaiObjetFormateur::Classe());
        Journal().clear();
    }
};

// ---------------------------------------------------------------------------
// Writing.

TEST(FormateurXml, StructureAvecTexteEchappe)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    EXPECT_EQ(f->DebutEcritureStructure(u"Objet"_s), 3 + 38 + 7); // mark, declaration, <Objet>
    EXPECT_EQ(f->EcrireString(u"a<b"_s), 6);
    EXPECT_EQ(f->FinEcritureStructure(), 8);
    EXPECT_EQ(Corps(flux), u"<Objet>a&lt;b</Objet>"_s);
}

TEST(FormateurXml, StructuresImbriqueesSansBlancs)
{
    TMemoryStream flux;
    auto* xml = Nouveau<TFormateurXml>(&flux);
    Ref<IFormatter> f(xml);
    f->DebutEcritureStructure(u"Cours"_s);
    f->DebutEcritureStructure(u"Numero"_s);
    f->EcrireCardinal(12);
    f->FinEcritureStructure();
    f->DebutEcritureStructure(u"Libelle"_s);
    EXPECT_EQ(xml->ElementsOuverts(), QStringList({u"Cours"_s, u"Libelle"_s}));
    f->FinEcritureStructure();
    f->DebutEcritureStructure(u"Salles"_s);
    f->EcrireString(u"B1"_s);
    f->EcrireString(u"B2"_s); // two values in a row run together
    f->FinEcritureStructure();
    f->FinEcritureStructure();
    EXPECT_TRUE(xml->ElementsOuverts().isEmpty());
    EXPECT_EQ(Corps(flux), u"<Cours><Numero>12</Numero><Libelle></Libelle><Salles>B1B2</Salles></Cours>"_s);
}

TEST(FormateurXml, FermetureSansElementOuvertDansLesDeuxModes)
{
    for (const bool lever : {true, false}) {
        SCOPED_TRACE(lever ? "erreurs levées" : "erreurs non levées");
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
        f->SetLeverExceptions(lever);
        f->DebutEcritureStructure(u"A"_s);
        f->FinEcritureStructure();
        const Int64 taille = flux.Size();
        AttendreMessage<Exception>([&] { f->FinEcritureStructure(); },
                                   u"Des balises XML ouvrantes et fermantes ne concordent pas."_s);
        EXPECT_EQ(flux.Size(), taille);
    }
}

TEST(FormateurXml, SansFluxEcritDansLeSien)
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>();
    f->DebutEcritureStructure(u"A"_s);
    f->FinEcritureStructure();
    auto* memoire = dynamic_cast<TCustomMemoryStream*>(f->GetFlux());
    ASSERT_NE(memoire, nullptr);
    EXPECT_EQ(Corps(*memoire), u"<A></A>"_s);
}

// ---------------------------------------------------------------------------
// Reading.

TEST(FormateurXml, RelectureDUnTexteEchappePuisElementInattendu)
{
    TMemoryStream flux;
    Ref<IFormatter> f = Lecteur(flux, u"<Objet>a&lt;b</Objet>"_s);
    EXPECT_EQ(f->DebutLectureStructure(u"Objet"_s), 0);
    QString texte;
    EXPECT_EQ(f->LireString(texte), 0);
    EXPECT_EQ(texte, u"a<b"_s);
    AttendreMessage<Exception>([&] { f->DebutLectureStructure(u"Autre"_s); }, u"Type de noeud inattendu"_s);
}

TEST(FormateurXml, ElementAttenduExactement)
{
    struct Cas
    {
        const char* Nom;
        QString Corps;
        QString Element;
    };
    const std::vector<Cas> cas = {
        {"autre nom", u"<Objet>1</Objet>"_s, u"Objets"_s},
        {"casse différente", u"<Objet>1</Objet>"_s, u"objet"_s},
        {"texte à la place", u"<R>1<Objet/></R>"_s, u"Objet"_s},
        {"après le dernier noeud", u"<R/>"_s, u"Objet"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Ref<IFormatter> f = Lecteur(flux, c.Corps);
        if (c.Corps.startsWith(u"<R"))
            f->DebutLectureStructure(u"R"_s);
        AttendreMessage<Exception>([&] { f->DebutLectureStructure(c.Element); }, u"Type de noeud inattendu"_s);
    }
}

TEST(FormateurXml, ElementVideDonneLeJetonVideEtLaissePasserLaSuite)
{
    TMemoryStream flux;
    Ref<IFormatter> f = Lecteur(flux, u"<R><A></A><B/><C>5</C></R>"_s);
    f->DebutLectureStructure(u"R"_s);
    f->DebutLectureStructure(u"A"_s);
    QString texte = u"avant"_s;
    EXPECT_EQ(f->LireString(texte), 0);
    EXPECT_EQ(texte, QString());
    f->FinLectureStructure();
    f->DebutLectureStructure(u"B"_s);
    Integer entier = 4;
    AttendreMessage<EConvertError>([&] { f->LireEntier(entier); }, u"'' n'est pas une valeur entière correcte"_s);
    EXPECT_EQ(entier, 4);
    f->FinLectureStructure();
    f->DebutLectureStructure(u"C"_s);
    EXPECT_EQ(f->LireEntier(entier), 0);
    EXPECT_EQ(entier, 5);
}

TEST(FormateurXml, TexteAvecEntitesEtSectionsCDATA)
{
    TMemoryStream flux;
    Ref<IFormatter> f = Lecteur(flux, u"<R><A>&#233;t&#xE9; &amp; &quot;x&quot;</A><B><![CDATA[a<b & c]]></B></R>"_s);
    f->DebutLectureStructure(u"R"_s);
    f->DebutLectureStructure(u"A"_s);
    QString texte;
    f->LireString(texte);
    EXPECT_EQ(texte, u"été & \"x\""_s);
    f->DebutLectureStructure(u"B"_s);
    f->LireString(texte);
    EXPECT_EQ(texte, u"a<b & c"_s);
}

TEST(FormateurXml, DocumentIllisible)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
    };
    const std::vector<Cas> cas = {
        {"flux vide", QByteArray()},
        {"élément non fermé", QByteArray("<Objet>1")},
        {"balises croisées", QByteArray("<A><B></A></B>")},
        {"deux racines", QByteArray("<A>1</A><B>2</B>")},
        {"texte hors élément", QByteArray("12")},
        {"DTD", QByteArray("<!DOCTYPE A [<!ENTITY x \"y\">]><A>&x;</A>")},
        {"entité inconnue", QByteArray("<A>&x;</A>")},
    };
    for (const bool lever : {true, false}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + (lever ? " (erreurs levées)" : " (erreurs non levées)"));
            TMemoryStream flux;
            Remplir(flux, c.Octets);
            Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
            f->SetLeverExceptions(lever);
            AttendreMessage<Exception>([&] { f->DebutLectureStructure(u"A"_s); }, u"XML mal formé"_s);
        }
    }
}

TEST(FormateurXml, LectureParLeFormateurQuiAEcrit)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    f->DebutEcritureStructure(u"R"_s);
    f->EcrireDouble(2.5);
    f->FinEcritureStructure();
    flux.SetPosition(0);
    f->DebutLectureStructure(u"R"_s);
    double d = 0;
    f->LireDouble(d);
    EXPECT_EQ(d, 2.5);
}

// ---------------------------------------------------------------------------
// Objects and classes.

TEST_F(FormateurXmlObjets, ObjetNomMetaInfoPuisContenu)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    auto* objet = Nouveau<TEssaiObjetFormateur>();
    objet->Valeur = -7;
    f->EcrireObjet(objet, TFSTout::Format());
    f->EcrireObjet(nullptr, TFSTout::Format());
    Liberer(objet);
    EXPECT_EQ(Corps(flux), u"<Objet><NomMetaInfo>TESSAIOBJETFORMATEUR</NomMetaInfo>-7</Objet>"
                           "<Objet><NomMetaInfo>NIL</NomMetaInfo></Objet>"_s);
}

TEST_F(FormateurXmlObjets, ObjetRelu)
{
    TMemoryStream flux;
    Ref<IFormatter> f = Lecteur(flux, u"<R><Objet><NomMetaInfo>TESSAIOBJETFORMATEUR</NomMetaInfo>-7</Objet>"
                                      "<Objet><NomMetaInfo>NIL</NomMetaInfo></Objet>"
                                      "<NomMetaInfo>TESSAIOBJETFORMATEUR</NomMetaInfo></R>"_s);
    f->DebutLectureStructure(u"R"_s);
    TObject* objet = f->LireObjet(TFSElements::Format());
    auto* essai = dynamic_cast<TEssaiObjetFormateur*>(objet);
    ASSERT_NE(essai, nullptr);
    EXPECT_EQ(essai->Valeur, -7);
    Liberer(objet);
    EXPECT_EQ(f->LireObjet(TFSElements::Format()), nullptr);
    EXPECT_EQ(Journal(), QStringList({u"Deserialiser TFSElements"_s}));
    TClass classe = nullptr;
    EXPECT_EQ(f->LireClasse(classe), 0);
    EXPECT_EQ(classe, TEssaiObjetFormateur::Classe());
}

TEST_F(FormateurXmlObjets, NomInconnuOuContenuIllisible)
{
    const int vivants = TEssaiObjetFormateur::Vivants();
    {
        TMemoryStream flux;
        Ref<IFormatter> f = Lecteur(flux, u"<Objet><NomMetaInfo>INCONNUXML</NomMetaInfo>1</Objet>"_s);
        AttendreMessage<Exception>([&] { f->LireObjet(TFSTout::Format()); },
                                   u"Les méta-informations de nom \"INCONNUXML\" sont incomplètes ou manquantes."_s);
    }
    {
        TMemoryStream flux;
        Ref<IFormatter> f = Lecteur(flux, u"<Objet><NomMetaInfo>TESSAIOBJETFORMATEUR</NomMetaInfo>-999</Objet>"_s);
        EXPECT_THROW(f->LireObjet(TFSTout::Format()), EConvertError);
        EXPECT_EQ(TEssaiObjetFormateur::Vivants(), vivants);
    }
    {
        // The content is not there: the empty token does not convert, and
        // the new object goes.
        TMemoryStream flux;
        Ref<IFormatter> f = Lecteur(flux, u"<Objet><NomMetaInfo>TESSAIOBJETFORMATEUR</NomMetaInfo></Objet>"_s);
        AttendreMessage<EConvertError>([&] { f->LireObjet(TFSTout::Format()); }, u"'' n'est pas une valeur entière correcte"_s);
        EXPECT_EQ(TEssaiObjetFormateur::Vivants(), vivants);
    }
}

TEST_F(FormateurXmlObjets, AllerRetourDUnEnregistrementMixte)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    auto* objet = Nouveau<TEssaiObjetFormateur>();
    objet->Valeur = 31;
    f->DebutEcritureStructure(u"Enregistrement"_s);
    for (const char* nom : {"Nom", "Note", "Present", "Objet2", "Taux"}) {
        f->DebutEcritureStructure(QString::fromLatin1(nom));
        if (QByteArray(nom) == "Nom")
            f->EcrireString(u"Zoé <Durand> & fils\r\n"_s);
        else if (QByteArray(nom) == "Note")
            f->EcrireDouble(15.25);
        else if (QByteArray(nom) == "Present")
            f->EcrireBooleen(false);
        else if (QByteArray(nom) == "Objet2")
            f->EcrireObjet(objet, TFSTout::Format());
        else
            f->EcrireSingle(1.1f);
        f->FinEcritureStructure();
    }
    f->FinEcritureStructure();
    Liberer(objet);

    flux.SetPosition(0);
    Ref<IFormatter> l = NouveauRef<IFormatter, TFormateurXml>(&flux);
    l->DebutLectureStructure(u"Enregistrement"_s);
    QString nom;
    l->DebutLectureStructure(u"Nom"_s);
    l->LireString(nom);
    l->FinLectureStructure();
    double note = 0;
    l->DebutLectureStructure(u"Note"_s);
    l->LireDouble(note);
    l->FinLectureStructure();
    TBooleenOctet present(true);
    l->DebutLectureStructure(u"Present"_s);
    l->LireBooleen(present);
    l->FinLectureStructure();
    l->DebutLectureStructure(u"Objet2"_s);
    TObject* relu = l->LireObjet(TFSTout::Format());
    l->FinLectureStructure();
    float taux = 0;
    l->DebutLectureStructure(u"Taux"_s);
    l->LireSingle(taux);
    l->FinLectureStructure();
    l->FinLectureStructure();

    EXPECT_EQ(nom, u"Zoé <Durand> & fils\r\n"_s);
    EXPECT_EQ(note, 15.25);
    EXPECT_EQ(present, TBooleenOctet(false));
    ASSERT_NE(dynamic_cast<TEssaiObjetFormateur*>(relu), nullptr);
    EXPECT_EQ(static_cast<TEssaiObjetFormateur*>(relu)->Valeur, 31);
    Liberer(relu);
    EXPECT_EQ(taux, 1.1f);
}

} // namespace
