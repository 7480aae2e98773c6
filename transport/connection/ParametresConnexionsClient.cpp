#include "transport/connection/ParametresConnexionsClient.h"

#include <QHostAddress>

namespace {

const QString cSection = QStringLiteral("PARAMETRESCONNEXIONSCLIENT");

// An IPv4 address text, leading zeros of each number dropped; empty when invalid.
QString AdresseV4(const QString& ATexte)
{
    const QStringList parties = ATexte.trimmed().split(u'.');
    if (parties.size() != 4)
        return {};
    QStringList propres;
    for (const QString& p : parties) {
        bool ok = false;
        const uint v = p.toUInt(&ok);
        if (!ok || v > 255 || p.isEmpty())
            return {};
        propres.append(QString::number(v));
    }
    const QString texte = propres.join(u'.');
    QHostAddress a;
    return a.setAddress(texte) && a.protocol() == QAbstractSocket::IPv4Protocol ? texte : QString();
}

bool AdresseDeFamille(Integer AFamille, const QString& ATexte, QString& AAdresse)
{
    if (AFamille == 2) {
        AAdresse = AdresseV4(ATexte);
        return !AAdresse.isEmpty();
    }
    if (AFamille == 23) {
        QHostAddress a;
        if (!a.setAddress(ATexte.trimmed()) || a.protocol() != QAbstractSocket::IPv6Protocol)
            return false;
        AAdresse = a.toString();
        return true;
    }
    return false;
}

QString TexteEnfant(const TNoeudXml& ANoeud, const char* ANom)
{
    const TNoeudXml e = ANoeud.SelectSingleNode(QString::fromLatin1(ANom));
    return e ? e.Text() : QString();
}

} // namespace

TParametresConnexionsClient::TParametresConnexionsClient(const Ref<IPersistanceParametresApplicatif>& APersistance,
                                                         const TypeParametresRechercheUDPClient& ADefauts, const QString& APortTcpParDefaut)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FPersistance(APersistance),
      FDefauts(ADefauts),
      FParametres(ADefauts),
      FPortTcpParDefaut(APortTcpParDefaut)
{
    Charger();
}

void TParametresConnexionsClient::Charger()
{
    if (!FPersistance)
        return;
    TNoeudXml section;
    bool secondaire = false;
    Integer version = 0;
    if (!FPersistance->TrouverSection(cSection, section, secondaire, version))
        return;
    bool enregistrer = secondaire;
    // The search part: any error gives the defaults back.
    {
        TypeParametresRechercheUDPClient lus = FParametres;
        bool ok = true;
        if (const TNoeudXml e = section.SelectSingleNode(QStringLiteral("PORTUDPSERVEUR")))
            lus.Port = e.Text();
        if (const TNoeudXml e = section.SelectSingleNode(QStringLiteral("ADRESSEGROUPEMULTICASTV4"))) {
            lus.AdresseGroupeMulticastV4 = AdresseV4(e.Text());
            ok = !lus.AdresseGroupeMulticastV4.isEmpty();
        }
        if (ok)
            FParametres = lus;
        else {
            FParametres = FDefauts;
            enregistrer = true;
        }
    }
    FConnexions.clear();
    Integer n = 0;
    for (const TNoeudXml& noeud : section.SelectNodes(QStringLiteral("CONNEXIONSCLIENT/CONNEXIONCLIENT"))) {
        ++n;
        TypeConnexionClient c;
        c.Identifiant = n;
        c.AdresseServeur = TexteEnfant(noeud, "NOMDOMAINE").trimmed();
        c.PortServeur = TexteEnfant(noeud, "PORTTCP").trimmed();
        c.Description = TexteEnfant(noeud, "DESCRIPTION");
        const QString produit = TexteEnfant(noeud, "PRODUIT");
        bool valide = true;
        if (!produit.isEmpty()) {
            const int v = cv_TypeInfoDe(static_cast<TypeProduitCalvernSystems*>(nullptr))->ValeurDeNom(produit);
            valide = v >= 0;
            if (valide)
                c.ProduitServeur = TypeProduitCalvernSystems(v);
        }
        const QString famille = TexteEnfant(noeud, "FAMILLEADRESSERETENUE").trimmed();
        if (valide && !famille.isEmpty()) {
            bool ok = false;
            const int f = famille.toInt(&ok);
            valide = ok;
            if (ok && f != 0) {
                valide = AdresseDeFamille(f, TexteEnfant(noeud, "ADRESSERETENUE"), c.AdresseRetenue);
                c.FamilleAdresseRetenue = valide ? f : 0;
            }
        }
        if (valide)
            FConnexions.append(c);
        else
            enregistrer = true;
    }
    if (const TNoeudXml e = section.SelectSingleNode(QStringLiteral("MODEDELOGIN"))) {
        const int v = cv_TypeInfoDe(static_cast<TypeModeDeLogin*>(nullptr))->ValeurDeNom(e.Text().trimmed());
        if (v >= 0)
            FModeDeLogin = TypeModeDeLogin(v);
    }
    if (const TNoeudXml e = section.SelectSingleNode(QStringLiteral("CONNEXIONDEPUISEXT"))) {
        const QString t = e.Text().trimmed();
        FConnexionDepuisExterieur = t == QLatin1String("-1") || t == QLatin1String("1") ||
            t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    if (enregistrer)
        Enregistrer();
}

void TParametresConnexionsClient::Enregistrer()
{
    if (!FPersistance)
        return;
    const TNoeudXml section = FPersistance->SectionPourEcriture(cSection, 1, true);
    const TDocumentXml d = FPersistance->Document();
    const auto ajouter = [&](const TNoeudXml& AParent, const QString& ANom, const QString& ATexte) {
        TNoeudXml e = AParent.AppendChild(d.CreateElement(ANom));
        e.SetText(ATexte);
        return e;
    };
    ajouter(section, QStringLiteral("PORTUDPSERVEUR"), FParametres.Port);
    ajouter(section, QStringLiteral("ADRESSEGROUPEMULTICASTV4"), FParametres.AdresseGroupeMulticastV4);
    const TNoeudXml liste = section.AppendChild(d.CreateElement(QStringLiteral("CONNEXIONSCLIENT")));
    for (const TypeConnexionClient& c : FConnexions) {
        if (c.OrigineLigneDeCommande)
            continue;
        const TNoeudXml e = liste.AppendChild(d.CreateElement(QStringLiteral("CONNEXIONCLIENT")));
        ajouter(e, QStringLiteral("NOMDOMAINE"), c.AdresseServeur);
        ajouter(e, QStringLiteral("PORTTCP"), c.PortServeur);
        ajouter(e, QStringLiteral("DESCRIPTION"), c.Description);
        ajouter(e, QStringLiteral("PRODUIT"), NomValeur(c.ProduitServeur));
        ajouter(e, QStringLiteral("FAMILLEADRESSERETENUE"), QString::number(c.FamilleAdresseRetenue));
        ajouter(e, QStringLiteral("ADRESSERETENUE"), c.FamilleAdresseRetenue != 0 ? c.AdresseRetenue : QString());
    }
    ajouter(section, QStringLiteral("MODEDELOGIN"), NomValeur(FModeDeLogin));
    ajouter(section, QStringLiteral("CONNEXIONDEPUISEXT"), FConnexionDepuisExterieur ? QStringLiteral("-1") : QStringLiteral("0"));
    FPersistance->Enregistrer();
}

bool TParametresConnexionsClient::Connexion(Integer AIdentifiant, TypeConnexionClient& AConnexion)
{
    for (const TypeConnexionClient& c : FConnexions)
        if (c.Identifiant == AIdentifiant) {
            AConnexion = c;
            return true;
        }
    return false;
}

TypeConnexionClient TParametresConnexionsClient::GetConnexion(Integer AIdentifiant)
{
    TypeConnexionClient c;
    if (!Connexion(AIdentifiant, c))
        throw Exception(RS_ParametresConnexionsClient::SConnexionIntrouvable);
    return c;
}

bool TParametresConnexionsClient::AjouterConnexion(const TypeConnexionClient& AConnexion, bool AOrigineLigneDeCommande, Integer& AIdentifiant)
{
    Integer plusGrand = -1;
    for (const TypeConnexionClient& c : FConnexions) {
        if (c.AdresseServeur.compare(AConnexion.AdresseServeur, Qt::CaseInsensitive) == 0 &&
            c.PortServeur.compare(AConnexion.PortServeur, Qt::CaseInsensitive) == 0) {
            AIdentifiant = c.Identifiant;
            return false;
        }
        plusGrand = qMax(plusGrand, c.Identifiant);
    }
    TypeConnexionClient c = AConnexion;
    c.Identifiant = plusGrand + 1;
    c.OrigineLigneDeCommande = AOrigineLigneDeCommande;
    FConnexions.append(c);
    AIdentifiant = c.Identifiant;
    Enregistrer();
    return true;
}

void TParametresConnexionsClient::ModifierConnexion(Integer AIdentifiant, const TypeConnexionClient& AConnexion)
{
    for (TypeConnexionClient& c : FConnexions) {
        if (c.Identifiant != AIdentifiant)
            continue;
        if (c.AdresseServeur != AConnexion.AdresseServeur || c.PortServeur != AConnexion.PortServeur) {
            c.FamilleAdresseRetenue = 0;
            c.AdresseRetenue.clear();
        }
        c.AdresseServeur = AConnexion.AdresseServeur;
        c.PortServeur = AConnexion.PortServeur;
        c.Description = AConnexion.Description;
        c.ProduitServeur = AConnexion.ProduitServeur;
        Enregistrer();
        return;
    }
}

void TParametresConnexionsClient::SupprimerConnexion(Integer AIdentifiant)
{
    const qsizetype avant = FConnexions.size();
    FConnexions.removeIf([AIdentifiant](const TypeConnexionClient& c) { return c.Identifiant == AIdentifiant; });
    if (FConnexions.size() != avant)
        Enregistrer();
}

void TParametresConnexionsClient::SetModeDeLogin(TypeModeDeLogin AMode)
{
    FModeDeLogin = AMode;
    Enregistrer();
}

void TParametresConnexionsClient::SetConnexionDepuisExterieur(bool AValeur)
{
    FConnexionDepuisExterieur = AValeur;
    Enregistrer();
}

void TParametresConnexionsClient::SetPort(const QString& APort)
{
    if (APort == FParametres.Port)
        return;
    FParametres.Port = APort;
    Enregistrer();
}

bool TParametresConnexionsClient::SetAdresseGroupeMulticastV4(const QString& AAdresse)
{
    const QString adresse = AdresseV4(AAdresse);
    if (adresse.isEmpty())
        return false;
    if (adresse != FParametres.AdresseGroupeMulticastV4) {
        FParametres.AdresseGroupeMulticastV4 = adresse;
        Enregistrer();
    }
    return true;
}
