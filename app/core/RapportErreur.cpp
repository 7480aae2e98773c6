#include "app/core/RapportErreur.h"

#include "app/core/OptionsShell.h"
#include "app/core/TextesProduits.h"
#include "app/core/Versions.h"

#include "core/serialization/TypesApplication.h"

#include "compat/net/Http.h"
#include "compat/rtl/Format.h"
#include "compat/vcl/Forms.h"
#include "compat/win/Registre.h"

#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>

#include <unistd.h>

namespace {
QString Booleen(bool AValeur)
{
    return AValeur ? QStringLiteral("True") : QStringLiteral("False");
}

TNoeudXml Ajouter(const TDocumentXml& ADocument, const TNoeudXml& AParent, const QString& ANom, const QString& ATexte = QString())
{
    const TNoeudXml e = AParent.AppendChild(ADocument.CreateElement(ANom));
    if (!ATexte.isEmpty())
        e.SetText(ATexte);
    return e;
}
} // namespace

QString TexteDateMachine(const QDateTime& ADate)
{
    const QDateTime locale = ADate.toLocalTime();
    const QString texte = locale.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int decalage = locale.offsetFromUtc();
    if (decalage == 0)
        return texte + u'Z';
    const int minutes = qAbs(decalage) / 60;
    return texte + (decalage < 0 ? u'-' : u'+')
         + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray DocumentRapportErreur(const TypeContenuRapportErreur& C)
{
    TDocumentXml d = TDocumentXml::Creer(true);
    const TNoeudXml racine = d.AppendChild(d.CreateElement(QStringLiteral("RapportErreur")));
    racine.SetAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const TNoeudXml identification = Ajouter(d, racine, QStringLiteral("IdentificationErreur"));
    const TNoeudXml produit = Ajouter(d, identification, QStringLiteral("Produit"));
    produit.SetAttribute(QStringLiteral("NomProduit"), C.NomProduit);
    produit.SetAttribute(QStringLiteral("NomComposant"), C.NomComposant);
    produit.SetAttribute(QStringLiteral("PaysDistrib"), C.PaysDistrib);
    produit.SetAttribute(QStringLiteral("Plateforme"), TextePlateforme(C.Plateforme));
    SerialiserVersionDansXml(C.Version, produit);
    Ajouter(d, produit, QStringLiteral("AdresseErreur"), C.AdresseErreur);
    Ajouter(d, Ajouter(d, racine, QStringLiteral("IdentificationClient")), QStringLiteral("Os"), C.Os);
    Ajouter(d, racine, QStringLiteral("ClassName"), C.ClassName);
    Ajouter(d, racine, QStringLiteral("CauseTechnique"), C.CauseTechnique);
    QString commentaire = C.Commentaire;
    for (QChar& c : commentaire)
        if (c == u'<' || c == u'>' || c == u'\'')
            c = u' ';
    Ajouter(d, racine, QStringLiteral("Commentaire"), commentaire);
    Ajouter(d, racine, QStringLiteral("FormatDecimal"), QString(C.FormatDecimal));
    Ajouter(d, racine, QStringLiteral("DateMachine"), TexteDateMachine(C.DateMachine));
    Ajouter(d, racine, QStringLiteral("AffichageCourant"), C.AffichageCourant);
    Ajouter(d, racine, QStringLiteral("Debug"), Booleen(C.Debug));
    Ajouter(d, racine, QStringLiteral("DisqueDistant"), Booleen(C.DisqueDistant));
    Ajouter(d, racine, QStringLiteral("Admin"), Booleen(C.Admin));
    return d.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8();
}

// ---------------------------------------------------------------------------

TServiceRapportErreur::~TServiceRapportErreur()
{
    // A post still under way at the end of the program is abandoned: the
    // thread holds only its own copy of the state.
    if (FFil.joinable())
        FFil.detach();
}

QString TServiceRapportErreur::AdresseRapport()
{
    const TypeOptionsCommunProduits& o = OptionsCommunProduits();
    if (o.RapportErreurTest.urlactive && !o.RapportErreurTest.url.isEmpty())
        return o.RapportErreurTest.url;
    try {
        TRegistry registre;
        registre.RootKey = HKEY_LOCAL_MACHINE;
        if (registre.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Calvern Systems\\RapportErreur"))
            && registre.ValueExists(QStringLiteral("Adresse")))
            return registre.ReadString(QStringLiteral("Adresse"));
    } catch (...) {
        // Unreadable settings: no address.
    }
    return {};
}

bool TServiceRapportErreur::Envoyer(const QByteArray& ADocument, const QString& AAdresse)
{
    if (AAdresse.isEmpty() || FEtat)
        return false;
    TypeRequeteHttp requete;
    requete.Methode = QStringLiteral("POST");
    requete.Url = AAdresse;
    requete.EnTetes << "Content-Type: application/xml; charset=\"utf-8\"";
    requete.Corps = ADocument;
    requete.DelaiResolution = 0;
    requete.DelaiConnexion = 60000;
    requete.DelaiEnvoi = 30000;
    requete.DelaiReception = 30000;
    FEtat = std::make_shared<TEtat>();
    FFil = std::thread([requete, etat = FEtat] {
        EnvoyerRequeteHttp(requete);
        etat->Fini = true;
    });
    FMoiMeme = Ref<IServiceCalvern>(this);
    TServicesApplication::Ajouter(FMoiMeme, TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent,
                                  true);
    return true;
}

bool TServiceRapportErreur::ExecuterService()
{
    if (!FEtat || !FEtat->Fini)
        return true;
    if (FFil.joinable())
        FFil.join();
    // The registry and this service's own reference are the last holders.
    const Ref<IServiceCalvern> garde = FMoiMeme;
    FMoiMeme = nullptr;
    TServicesApplication::Enlever(garde);
    return true;
}

// ---------------------------------------------------------------------------

TGestionRapportErreur::TGestionRapportErreur(const Ref<IInformationApplication>& AInformation, const QList<TClass>& AClassesIgnorees,
                                             const QList<TClass>& AClassesSimples)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInformation(AInformation), FClassesIgnorees(AClassesIgnorees),
      FClassesSimples(AClassesSimples)
{
    TApplication* a = Application();
    FAncienGestionnaire = a->OnException;
    a->OnException = TMethode<void(TObject*, Exception*)>::De<&TGestionRapportErreur::SurException>(this);
}

TGestionRapportErreur::~TGestionRapportErreur()
{
    TApplication* a = Application();
    if (a->OnException == TMethode<void(TObject*, Exception*)>::De<&TGestionRapportErreur::SurException>(this))
        a->OnException = FAncienGestionnaire;
}

Integer TGestionRapportErreur::ClasserException(const Exception& E) const
{
    for (TClass c : FClassesSimples)
        if (E.InheritsFrom(c))
            return 1;
    for (TClass c : FClassesIgnorees)
        if (E.InheritsFrom(c))
            return 2;
    return 0;
}

void TGestionRapportErreur::AjouterFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur)
{
    if (AFournisseur)
        FFournisseurs.append(AFournisseur);
}

void TGestionRapportErreur::EnleverFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur)
{
    FFournisseurs.removeIf([&](const Ref<IFournisseurInformationsRapportErreur>& f) { return f.Identite() == AFournisseur.Identite(); });
}

TypeContenuRapportErreur TGestionRapportErreur::ContenuRapport(const Exception& E, TDateTime ADate, const QString& ACommentaire)
{
    QMap<QString, QString> informations;
    TypeContenuRapportErreur c;
    if (FInformation) {
        c.NomProduit = FInformation->GetNomProduit();
        c.NomComposant = FInformation->GetCodeGenreApplication();
        c.PaysDistrib = CodePaysDistribution(FInformation->GetPaysDistribution());
        c.Version = FInformation->GetVersion();
        c.Plateforme = FInformation->GetPlateforme();
    }
    const QList<Ref<IFournisseurInformationsRapportErreur>> fournisseurs = FFournisseurs;
    for (const Ref<IFournisseurInformationsRapportErreur>& f : fournisseurs)
        f->AjouterInformations(informations);
    c.Os = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() + u')';
    c.ClassName = E.ClassName();
    c.CauseTechnique = E.Message();
    c.Commentaire = ACommentaire;
    c.FormatDecimal = FormatSettings().DecimalSeparator;
    c.DateMachine = ADate.ToQDateTime();
    c.AffichageCourant = informations.value(QStringLiteral("AffichageCourant"));
    c.Debug = OptionsCommunProduits().debug;
    c.DisqueDistant = false;
    c.Admin = ::geteuid() == 0;
    return c;
}

void TGestionRapportErreur::EnvoyerRapport(const Exception& E, TDateTime ADate, const QString& ACommentaire)
{
    try {
        const TypeContenuRapportErreur contenu = ContenuRapport(E, ADate, ACommentaire);
        const QString adresse = TServiceRapportErreur::AdresseRapport();
        if (adresse.isEmpty()) {
            // Nothing leaves the machine without a configured service.
            JournaliserRapportNonEnvoye(E, ACommentaire);
            return;
        }
        auto* service = Nouveau<TServiceRapportErreur>();
        const Ref<IServiceCalvern> garde(service);
        service->Envoyer(DocumentRapportErreur(contenu), adresse);
    } catch (...) {
        // Nothing is reported about a report.
    }
}
