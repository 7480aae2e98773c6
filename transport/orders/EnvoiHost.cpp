#include "transport/orders/EnvoiHost.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/ServicesApplication.h"

namespace {

using G = TypeGenreApplicationCalvern;
using P = TypeGenreProcess;

template <class E>
bool ValeurDeNom(const QString& ANom, E& AValeur)
{
    const int v = cv_TypeInfoDe(static_cast<E*>(nullptr))->ValeurDeNom(ANom);
    if (v < 0)
        return false;
    AValeur = E(v);
    return true;
}

void AjouterElement(const TNoeudXml& ARacine, const QString& ANom, const QString& ATexte)
{
    const TNoeudXml element = ARacine.OwnerDocument().CreateElement(ANom);
    element.SetText(ATexte);
    ARacine.AppendChild(element);
}

TNoeudXml Element(const TNoeudXml& ARacine, const QString& ANom) { return ARacine.SelectSingleNode(ANom); }

bool LireEntier(const QString& ATexte, Int64& AValeur)
{
    bool ok = false;
    AValeur = ATexte.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

TypeGenreProcess GenreProcessDe(TypeGenreApplicationCalvern AGenre)
{
    switch (AGenre) {
    case G::GAC_Client: return P::GP_Client;
    case G::GAC_ServeurDonnees: return P::GP_Serveur;
    case G::GAC_Relais: return P::GP_Relais;
    case G::GAC_ServeurHttp: return P::GP_ServeurHttp;
    case G::GAC_Controleur: return P::GP_Controleur;
    case G::GAC_ServiceWeb: return P::GP_ServiceWeb;
    case G::GAC_AdminServeurDonnees:
    case G::GAC_AdminRelais:
    case G::GAC_AdminServeurHttp:
    case G::GAC_AdminControleur:
    case G::GAC_AdminServiceWeb: return P::GP_AdminClientControleur;
    default: return P::GP_Inconnu;
    }
}

TypeGenreApplicationCalvern GenreApplicationDe(TypeGenreProcess AGenre)
{
    switch (AGenre) {
    case P::GP_Client: return G::GAC_Client;
    case P::GP_Serveur: return G::GAC_ServeurDonnees;
    case P::GP_Relais: return G::GAC_Relais;
    case P::GP_ServeurHttp: return G::GAC_ServeurHttp;
    case P::GP_Controleur: return G::GAC_Controleur;
    case P::GP_ServiceWeb: return G::GAC_ServiceWeb;
    case P::GP_AdminClientControleur: return G::GAC_AdminControleur;
    default: return G::GAC_Indefini;
    }
}

// ---------------------------------------------------------------------------

void TEnvoiHost::Ecrire(const TNoeudXml& ARacine) const
{
    AjouterElement(ARacine, QStringLiteral("GenreProduit"), NomValeur(GenreProduit));
    AjouterElement(ARacine, QStringLiteral("GenreApplication"), NomValeur(GenreApplication));
    AjouterElement(ARacine, QStringLiteral("GenreProcess"), NomValeur(GenreProcessDe(GenreApplication)));
    for (Cardinal numero : Version.Numeros)
        AjouterElement(ARacine, QStringLiteral("NumeroVersion"), QString::number(numero));
    AjouterElement(ARacine, QStringLiteral("StrVersion"), StrVersion);
    AjouterElement(ARacine, QStringLiteral("PaysDistribution"), NomValeur(PaysDeDistribution));
    AjouterElement(ARacine, QStringLiteral("VersionFormatPaquet"), QString::number(VersionFormatPaquet));
    AjouterElement(ARacine, QStringLiteral("VersionWindows"), VersionWindows);
}

bool TEnvoiHost::Lire(const TNoeudXml& ARacine)
{
    bool resultat = false;
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("GenreProduit")); e) {
        ValeurDeNom(e.Text(), GenreProduit);
        resultat = true;
    }
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("GenreApplication")); e) {
        ValeurDeNom(e.Text(), GenreApplication);
    } else if (const TNoeudXml p = Element(ARacine, QStringLiteral("GenreProcess")); p) {
        TypeGenreProcess genre = TypeGenreProcess::GP_Inconnu;
        ValeurDeNom(p.Text(), genre);
        GenreApplication = GenreApplicationDe(genre);
    } else {
        resultat = false;
    }
    Version.Numeros.clear();
    for (const TNoeudXml& n : ARacine.SelectNodes(QStringLiteral("NumeroVersion"))) {
        Int64 v = 0;
        if (!LireEntier(n.Text(), v) || v < 0 || v > 0xFFFFFFFFLL) {
            resultat = false;
            v = 0;
        }
        Version.Numeros.append(Cardinal(v));
    }
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("StrVersion")); e)
        StrVersion = e.Text();
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("PaysDistribution")); e)
        ValeurDeNom(e.Text(), PaysDeDistribution);
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("VersionFormatPaquet")); e) {
        Int64 v = 0;
        VersionFormatPaquet = LireEntier(e.Text(), v) && v >= 0 && v <= 255 ? Byte(v) : 0;
    } else {
        VersionFormatPaquet = 1;
    }
    const TNoeudXml windows = Element(ARacine, QStringLiteral("VersionWindows"));
    VersionWindows = windows ? windows.Text() : QString();
    return resultat;
}

bool TEnvoiHost::CompleterStrVersion()
{
    Ref<IInformationApplication> information;
    if (StrVersion.isEmpty() && TSingletonDictionnaireExtensions::TryGet(information) && information)
        StrVersion = information->TitreApplication(Version, Integer(Version.Numeros.size()), 0, GenreProduit,
                                                   GenreApplication);
    return true;
}

QByteArray TEnvoiHost::Document() const
{
    TDocumentXml document = TDocumentXml::Creer(true);
    const TNoeudXml racine = document.CreateElement(QStringLiteral("Root"));
    document.AppendChild(racine);
    Ecrire(racine);
    return document.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8();
}

bool TEnvoiHost::Charger(const QByteArray& ABuffer)
{
    if (ABuffer.size() <= 2 || !ABuffer.startsWith("<?"))
        return false;
    try {
        TDocumentXml document = TDocumentXml::Creer();
        document.LoadBytes(ABuffer);
        const TNoeudXml racine = document.DocumentElement();
        if (!racine || racine.NodeName() != QStringLiteral("Root"))
            return false;
        return Lire(racine);
    } catch (const Exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------

QByteArray TEnvoiHostServeur::Serialiser(TypeVersionHostServeur AVersion) const
{
    return AVersion == TypeVersionHostServeur::VHS_HostServeur ? Document() : QByteArray();
}

bool TEnvoiHostServeur::Deserialiser(const QByteArray& ABuffer)
{
    VersionDeserialisation = TypeVersionHostServeur::VHS_HostServeur;
    return Charger(ABuffer) && CompleterStrVersion();
}

void TEnvoiHostServeur::Ecrire(const TNoeudXml& ARacine) const
{
    TEnvoiHost::Ecrire(ARacine);
    AjouterElement(ARacine, QStringLiteral("NomFichier"), NomFichier);
    AjouterElement(ARacine, QStringLiteral("Host"), Host);
    AjouterElement(ARacine, QStringLiteral("PortTcp"), QString::number(PortTCP));
    AjouterElement(ARacine, QStringLiteral("IdentServeurDonnees"), QString::number(Integer(IdentServeurDonnees)));
    AjouterElement(ARacine, QStringLiteral("NomPlanning"), NomPlanning);
    AjouterElement(ARacine, QStringLiteral("IdentifiantBase"), IdentifiantBase);
}

bool TEnvoiHostServeur::Lire(const TNoeudXml& ARacine)
{
    bool resultat = TEnvoiHost::Lire(ARacine);
    const auto requis = [&](const char16_t* ANom) {
        const TNoeudXml e = Element(ARacine, QString::fromUtf16(ANom));
        if (!e)
            resultat = false;
        return e;
    };
    if (const TNoeudXml e = requis(u"NomFichier"); e)
        NomFichier = e.Text();
    if (const TNoeudXml e = requis(u"Host"); e)
        Host = e.Text();
    if (const TNoeudXml e = requis(u"PortTcp"); e) {
        Int64 v = 0;
        PortTCP = LireEntier(e.Text(), v) ? Word(v) : 0;
    }
    if (const TNoeudXml e = requis(u"IdentServeurDonnees"); e) {
        Int64 v = 0;
        IdentServeurDonnees = LireEntier(e.Text(), v) ? Cardinal(v) : 0;
    }
    if (const TNoeudXml e = requis(u"IdentifiantBase"); e)
        IdentifiantBase = e.Text();
    const TNoeudXml planning = Element(ARacine, QStringLiteral("NomPlanning"));
    NomPlanning = planning ? planning.Text() : QStringLiteral("???");
    return resultat;
}

// ---------------------------------------------------------------------------

QByteArray TEnvoiHostClient::Serialiser(TypeVersionHostClient AVersion) const
{
    return AVersion == TypeVersionHostClient::VHC_HostClient ? Document() : QByteArray();
}

bool TEnvoiHostClient::Deserialiser(const QByteArray& ABuffer)
{
    VersionDeserialisation = TypeVersionHostClient::VHC_HostClient;
    return Charger(ABuffer) && CompleterStrVersion();
}

void TEnvoiHostClient::Ecrire(const TNoeudXml& ARacine) const
{
    TEnvoiHost::Ecrire(ARacine);
    AjouterElement(ARacine, QStringLiteral("Host"), Host);
    for (Cardinal adresse : AdressesIpLocales)
        AjouterElement(ARacine, QStringLiteral("AdresseIpLocale"), QString::number(Integer(adresse)));
    QString options = QStringLiteral(";");
    if (Options.Contient(TypeOptionLancement::OL_MiseAJour))
        options += NomValeur(TypeOptionLancement::OL_MiseAJour) + u';';
    AjouterElement(ARacine, QStringLiteral("Options"), options);
    AjouterElement(ARacine, QStringLiteral("IdSession"), IdSession);
}

bool TEnvoiHostClient::Lire(const TNoeudXml& ARacine)
{
    bool resultat = TEnvoiHost::Lire(ARacine);
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("Host")); e)
        Host = e.Text();
    else
        resultat = false;
    AdressesIpLocales.clear();
    for (const TNoeudXml& n : ARacine.SelectNodes(QStringLiteral("AdresseIpLocale"))) {
        Int64 v = 0;
        if (!LireEntier(n.Text(), v)) {
            resultat = false;
            v = 0;
        }
        AdressesIpLocales.append(Cardinal(v));
    }
    Options = TypeOptionsLancement();
    if (const TNoeudXml e = Element(ARacine, QStringLiteral("Options")); e) {
        if (e.Text().contains(u';' + NomValeur(TypeOptionLancement::OL_MiseAJour) + u';'))
            Options = Options + TypeOptionLancement::OL_MiseAJour;
    }
    const TNoeudXml session = Element(ARacine, QStringLiteral("IdSession"));
    IdSession = session ? session.Text() : TGUID::Nouveau().ToString();
    return resultat;
}
