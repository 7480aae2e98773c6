#include "core/trace/JournalAdmin.h"

#include "core/trace/JournalOutils.h"
#include "compat/win/CVDirectory.h"
#include "compat/win/CVPath.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/Temps.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <vector>

using cv_journaux::EstNomFichierSimple;

namespace {

const QString cRoot = QStringLiteral("ROOT");
const QString cNbEvents = QStringLiteral("NBEVENTS");
const QString cJournauxPrecedents = QStringLiteral("JOURNAUXPRECEDENTS");
const QString cIndiceMax = QStringLiteral("INDICEMAX");
const QString cJournal = QStringLiteral("JOURNAL");
const QString cEvents = QStringLiteral("EVENTS");
const QString cEvent = QStringLiteral("EVENT");
const QString cCategorie = QStringLiteral("CATEGORIE");

bool EstElement(const TNoeudXml& ANoeud)
{
    return !ANoeud.EstNul() && ANoeud.NodeType() == ntElement;
}

// The element children, in order; a hand-edited file may hold layout text
// between them, which never counts as an event or an archive entry.
std::vector<TNoeudXml> ElementsFils(const TNoeudXml& AParent, const QString& ANom = QString())
{
    std::vector<TNoeudXml> resultat;
    for (TNoeudXml n = AParent.FirstChild(); !n.EstNul(); n = n.NextSibling())
        if (EstElement(n) && (ANom.isEmpty() || n.NodeName() == ANom))
            resultat.push_back(n);
    return resultat;
}

TNoeudXml ElementFils(const TNoeudXml& AParent, const QString& ANom)
{
    for (TNoeudXml n = AParent.FirstChild(); !n.EstNul(); n = n.NextSibling())
        if (EstElement(n) && n.NodeName() == ANom)
            return n;
    return {};
}

// The archive number in a name such as "JournalAdmin_12.xml".
bool NumeroArchive(const QString& ANom, Integer& ANumero)
{
    QString s = ChangeFileExt(ANom, QString());
    const qsizetype souligne = s.indexOf(u'_');
    if (souligne >= 0)
        s = s.mid(souligne + 1);
    return TryStrToInt(s, ANumero);
}

// Deep copies of nodes under a new "ROOT" of a document of its own, with
// the two flags of a view first.
TNoeudXml ConstruireVue(bool APrecedent, bool ASuivant, const TListeNoeudsXml& AEvenements)
{
    const auto booleen = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    QString texte = QStringLiteral("<ROOT><JOURNALPRECEDENT>") + booleen(APrecedent)
                    + QStringLiteral("</JOURNALPRECEDENT><JOURNALSUIVANT>") + booleen(ASuivant)
                    + QStringLiteral("</JOURNALSUIVANT><EVENTS>");
    for (const TNoeudXml& e : AEvenements)
        texte += e.Xml();
    texte += QStringLiteral("</EVENTS></ROOT>");
    const TDocumentXml vue = TDocumentXml::Creer(false);
    vue.LoadXML(texte);
    return vue.DocumentElement();
}

// Reads as the value of a category, with what the filter ignores removed.
QString CategorieFiltree(const QString& ACategorie)
{
    QString c = ACategorie;
    c.remove(u'/');
    c.remove(u'.');
    c.remove(u'"');
    return c;
}

} // namespace

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const Ref<IDossierSpecial>& ADossierSpecial,
                                                             THorlogeJournalAdmin AHorloge)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FModeleArchive(QStringLiteral("JournalAdmin_%d.xml")), FHorloge(std::move(AHorloge))
{
    if (!ADossierSpecial)
        throw EIntfCastError();
    FDossier = TPath::Make(ADossierSpecial->DossierApplication(), QStringLiteral("JournauxAdmin"), true);
    FNomFichier = TPath::Make(FDossier, QStringLiteral("JournalAdmin.xml"), true);
}

void TAdminServeurJournalEvenement::Initialiser()
{
    inherited::Initialiser();
    Charger();
    ElaguerJournauxPrecedents(true);
}

// ---------------------------------------------------------------------------
// Loading and saving

void TAdminServeurJournalEvenement::Charger()
{
    const TDocumentXml document = TDocumentXml::Creer(true);
    TNoeudXml racine, events, nbEvents;
    if (QFileInfo::exists(FNomFichier)) {
        try {
            document.Load(FNomFichier);
            racine = document.DocumentElement();
            if (EstElement(racine) && racine.NodeName() == cRoot) {
                events = ElementFils(racine, cEvents);
                const TNoeudXml nb = ElementFils(racine, cNbEvents);
                if (!nb.EstNul() && !nb.FirstChild().EstNul() && nb.FirstChild().NodeType() == ntTexte)
                    nbEvents = nb.FirstChild();
            }
        } catch (...) {
            events = TNoeudXml();
        }
    }
    if (events.EstNul() || nbEvents.EstNul()) {
        NouveauJournal();
        return;
    }
    FDocument = document;
    FEvents = events;
    FNbEvents = nbEvents;

    TNoeudXml precedents = ElementFils(racine, cJournauxPrecedents);
    if (precedents.EstNul()) {
        // Without the archive list the journal could never rotate: every
        // event past the 999th would fail and be lost.
        precedents = document.CreateElement(cJournauxPrecedents);
        precedents.SetAttribute(cIndiceMax, QStringLiteral("0"));
        racine.InsertBefore(precedents, FEvents);
        return;
    }
    Integer indice;
    if (!precedents.HasAttribute(cIndiceMax) || !TryStrToInt(precedents.GetAttribute(cIndiceMax), indice)
        || indice == -1) {
        Integer plusGrand = 0;
        for (const TNoeudXml& j : ElementsFils(precedents, cJournal)) {
            Integer numero;
            if (NumeroArchive(j.Text(), numero) && numero > plusGrand)
                plusGrand = numero;
        }
        precedents.SetAttribute(cIndiceMax, IntToStr(plusGrand));
    }
}

void TAdminServeurJournalEvenement::ChargerSiBesoin()
{
    if (FDocument.EstNul())
        Charger();
}

void TAdminServeurJournalEvenement::NouveauJournal()
{
    const TDocumentXml document = TDocumentXml::Creer(true);
    const TNoeudXml racine = document.AppendChild(document.CreateElement(cRoot));
    const TNoeudXml nb = CreerElementFils(racine, cNbEvents, QStringLiteral("0"));
    const TNoeudXml precedents = CreerElementFils(racine, cJournauxPrecedents);
    precedents.SetAttribute(cIndiceMax, QStringLiteral("0"));
    FEvents = CreerElementFils(racine, cEvents);
    FNbEvents = nb.FirstChild();
    FDocument = document;
    Enregistrer(FDocument, FNomFichier);
}

void TAdminServeurJournalEvenement::Enregistrer(const TDocumentXml& ADocument, const QString& ANomFichier) const
{
    TDirectory::CreateDirectory(ExtractFilePath(ANomFichier));
    const QByteArray octets = ADocument.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8();
    // Written beside, then put in place: a failure never leaves half a journal.
    QSaveFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        throw EFCreateError(RS_Classes::SFCreateErrorEx, {ANomFichier, fichier.errorString()});
}

TNoeudXml TAdminServeurJournalEvenement::JournauxPrecedents() const
{
    const TNoeudXml racine = FDocument.DocumentElement();
    return racine.EstNul() ? TNoeudXml() : ElementFils(racine, cJournauxPrecedents);
}

QString TAdminServeurJournalEvenement::FichierArchive(Integer AIndice) const
{
    const TNoeudXml precedents = JournauxPrecedents();
    if (precedents.EstNul() || AIndice < 1)
        return QString();
    const std::vector<TNoeudXml> entrees = ElementsFils(precedents, cJournal);
    if (std::size_t(AIndice) > entrees.size())
        return QString();
    const QString nom = entrees[std::size_t(AIndice) - 1].Text();
    if (!EstNomFichierSimple(nom))
        return QString();
    const QString chemin = TPath::Make(FDossier, nom, false);
    return QFileInfo::exists(chemin) ? chemin : QString();
}

void TAdminServeurJournalEvenement::ElaguerJournauxPrecedents(bool AEnregistrer)
{
    const TNoeudXml precedents = JournauxPrecedents();
    if (precedents.EstNul())
        return;
    const std::vector<TNoeudXml> entrees = ElementsFils(precedents, cJournal);
    if (entrees.size() < std::size_t(cNbJournauxPrecedentsMax))
        return;
    for (std::size_t k = entrees.size(); k-- > std::size_t(cNbJournauxPrecedentsMax - 1);) {
        const QString nom = entrees[k].Text();
        // A name that leaves the folder designates no archive of ours: the
        // entry goes, nothing is deleted.
        if (EstNomFichierSimple(nom)) {
            const QString chemin = TPath::Make(FDossier, nom, false);
            if (QFileInfo::exists(chemin) && !QFile::remove(chemin))
                break;
        }
        precedents.RemoveChild(entrees[k]);
    }
    if (AEnregistrer)
        Enregistrer(FDocument, FNomFichier);
}

// ---------------------------------------------------------------------------
// Writing

QString TAdminServeurJournalEvenement::TexteDate() const
{
    const QDateTime t = FHorloge ? FHorloge() : Maintenant().ToQDateTime();
    const QString texte = t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    const int decalage = t.offsetFromUtc();
    if (decalage == 0)
        return texte + u'Z';
    const int minutes = std::abs(decalage) / 60;
    return Format(u"%s%s%.2d:%.2d", {texte, decalage < 0 ? QStringLiteral("-") : QStringLiteral("+"), minutes / 60,
                                      minutes % 60});
}

void TAdminServeurJournalEvenement::Journaliser(const TStringDynArray& ACategories, Integer AStatut,
                                                const QString& AMessage)
{
    Ecrire(ACategories, AStatut, AMessage, nullptr);
}

void TAdminServeurJournalEvenement::JournaliserEvenement(const TStringDynArray& ACategories, Integer AStatut,
                                                         const Ref<IEvenementJournal>& AEvenement)
{
    try {
        const QString message = AEvenement ? AEvenement->GetMessage() : QString();
        Ecrire(ACategories, AStatut, message, AEvenement);
    } catch (...) {
        // The caller never sees an error of the journal.
    }
}

void TAdminServeurJournalEvenement::Ecrire(const TStringDynArray& ACategories, Integer AStatut,
                                           const QString& AMessage, const Ref<IEvenementJournal>& AEvenement) noexcept
{
    try {
        ChargerSiBesoin();
        const TNoeudXml evenement = FDocument.CreateElement(cEvent);
        if (AEvenement)
            TFSSerialisationXml::SerialiserDansXml(evenement, Ref<IInterface>(AEvenement));
        for (const QString& categorie : ACategories)
            CreerElementFils(evenement, cCategorie, categorie);
        CreerElementFilsEntier(evenement, QStringLiteral("STATUT"), AStatut);
        CreerElementFils(evenement, QStringLiteral("MESSAGE"), AMessage);
        CreerElementFils(evenement, QStringLiteral("DATE"), TexteDate());
        FEvents.AppendChild(evenement);

        const Integer n = StrToInt(FNbEvents.NodeValue()) + 1;
        if (n < cNbEvenementsMax)
            FNbEvents.SetNodeValue(IntToStr(n));
        else
            Archiver();
        Enregistrer(FDocument, FNomFichier);
    } catch (...) {
        // The event is lost; the caller never sees an error of the journal.
    }
}

void TAdminServeurJournalEvenement::Archiver()
{
    const TNoeudXml precedents = JournauxPrecedents();
    if (precedents.EstNul())
        throw EInvalidOpException(RS_SysConst::SGenericItemNotFound);
    Integer indice;
    if (!TryStrToInt(precedents.GetAttribute(cIndiceMax), indice))
        indice = -1;
    QString nom, chemin;
    // The first number whose file is free, or can be made free.
    for (;;) {
        if (indice == std::numeric_limits<Integer>::max())
            throw EIntOverflow();
        ++indice;
        nom = Format(FModeleArchive, {indice});
        chemin = TPath::Make(FDossier, nom, false);
        if (!QFileInfo::exists(chemin) || QFile::remove(chemin))
            break;
    }
    precedents.SetAttribute(cIndiceMax, IntToStr(indice));

    // The archive: a copy of the journal keeping only the oldest events.
    const TDocumentXml archive = TDocumentXml::Creer(true);
    archive.LoadXML(FDocument.DocumentElement().Xml());
    archive.SetAvecDeclaration(true);
    const TNoeudXml racineArchive = archive.DocumentElement();
    const TNoeudXml eventsArchive = ElementFils(racineArchive, cEvents);
    const std::vector<TNoeudXml> copies = ElementsFils(eventsArchive);
    for (std::size_t k = std::size_t(cNbEvenementsArchives); k < copies.size(); ++k)
        eventsArchive.RemoveChild(copies[k]);
    for (const QString& nomFils : {cNbEvents, cJournauxPrecedents})
        for (const TNoeudXml& n : ElementsFils(racineArchive, nomFils))
            racineArchive.RemoveChild(n);
    Enregistrer(archive, chemin);

    const std::vector<TNoeudXml> evenements = ElementsFils(FEvents);
    const std::size_t archives = std::min(evenements.size(), std::size_t(cNbEvenementsArchives));
    for (std::size_t k = 0; k < archives; ++k)
        FEvents.RemoveChild(evenements[k]);
    FNbEvents.SetNodeValue(IntToStr(qint64(evenements.size() - archives)));

    const TNoeudXml entree = FDocument.CreateElement(cJournal);
    entree.AppendChild(FDocument.CreateTextNode(nom));
    precedents.InsertBefore(entree, precedents.FirstChild());
    ElaguerJournauxPrecedents(false);
}

// ---------------------------------------------------------------------------
// Reading

TNoeudXml TAdminServeurJournalEvenement::GetJournalNoeud(const TStringDynArray& ACategories, Integer AIndice)
{
    try {
        ChargerSiBesoin();
        if (FDocument.SelectSingleNode(Format(u"/%s/%s", {cRoot, cJournauxPrecedents})).EstNul())
            return {};
        TDocumentXml source;
        bool precedent = false;
        bool suivant = false;
        if (AIndice == 0) {
            source = FDocument;
            suivant = !FichierArchive(1).isEmpty();
        } else if (AIndice > 0) {
            const QString fichier = FichierArchive(AIndice);
            if (fichier.isEmpty())
                return {};
            precedent = AIndice == 1 || !FichierArchive(AIndice - 1).isEmpty();
            suivant = AIndice < std::numeric_limits<Integer>::max() && !FichierArchive(AIndice + 1).isEmpty();
            source = TDocumentXml::Creer(false);
            source.Load(fichier);
        } else {
            return {};
        }
        FDocumentLecture = source;

        // The stored categories are compared with the same characters
        // removed as the asked ones, so that a category holding one of them
        // still finds its events.
        QString filtre;
        for (const QString& categorie : ACategories) {
            if (!filtre.isEmpty())
                filtre += QStringLiteral(" or ");
            filtre += QStringLiteral("translate(.,'/.\"','')=\"") + CategorieFiltree(categorie) + u'"';
        }
        const QString predicat = ACategories.isEmpty() ? QString() : Format(u"/%s[%s]/..", {cCategorie, filtre});
        const QString chemin = Format(u"/%s/%s/%s%s", {cRoot, cEvents, cEvent, predicat});
        return ConstruireVue(precedent, suivant, source.SelectNodes(chemin));
    } catch (...) {
        return {};
    }
}

QString TAdminServeurJournalEvenement::GetJournalXml(const TStringDynArray& ACategories, Integer AIndice)
{
    const TNoeudXml vue = GetJournalNoeud(ACategories, AIndice);
    return vue.EstNul() ? QString() : vue.Xml();
}

TDocumentXml TAdminServeurJournalEvenement::GetJournal(const TStringDynArray& ACategories, Integer AIndice)
{
    const TNoeudXml vue = GetJournalNoeud(ACategories, AIndice);
    return vue.EstNul() ? TDocumentXml::Creer(false) : vue.OwnerDocument();
}

QString TAdminServeurJournalEvenement::MarquerTexte(const QString& ATexte)
{
    return QStringLiteral("<*") + ATexte + QStringLiteral("*>");
}
