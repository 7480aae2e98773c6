#include "compat/win/Registre.h"

#include "compat/rtl/SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& FichierDefini(TRacineRegistre racine)
{
    static QString fichiers[2];
    return fichiers[int(racine)];
}

// "Software\Calvern Systems\Traces" as a path: "/" between the names, none
// at either end.
QString CheminNormalise(const QString& cle)
{
    QString chemin = cle;
    chemin.replace(u'\\', u'/');
    while (chemin.startsWith(u'/'))
        chemin.remove(0, 1);
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    return chemin;
}

// ---------------------------------------------------------------------------
// The INI form: one section per key path, one "name=value" line per value.
// Texts are read as the Qt settings reader reads them (quotes, backslash
// escapes, unquoted commas making a list, "@@" for a leading "@", "%XX" in
// names), so that files written by either read the same. Comments, blank
// lines and the order of lines are kept when a value is written.

struct TLigneIni
{
    enum class Genre : quint8 { Autre, Section, Valeur };
    Genre Sorte = Genre::Autre;
    QString Nom;   // section: its path; value: its name
    QString Texte; // the line as it stands in the file
};

int ValeurHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A name as the file spells it: trimmed, "%XX" and "%UXXXX" decoded, "\"
// a separator of key names.
QString DecoderNom(QStringView texte)
{
    const QStringView t = texte.trimmed();
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'%' && i + 5 < t.size() && t[i + 1] == u'U') {
            int v = 0;
            bool ok = true;
            for (int k = 2; k < 6 && ok; ++k) {
                const int h = ValeurHexa(t[i + k]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (ok) {
                r += QChar(char16_t(v));
                i += 5;
                continue;
            }
        }
        if (c == u'%' && i + 2 < t.size() && ValeurHexa(t[i + 1]) >= 0 && ValeurHexa(t[i + 2]) >= 0) {
            r += QChar(char16_t(ValeurHexa(t[i + 1]) * 16 + ValeurHexa(t[i + 2])));
            i += 2;
            continue;
        }
        r += c == u'\\' ? QChar(u'/') : c;
    }
    return r;
}

QString EncoderNom(const QString& nom)
{
    QString r;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        const char16_t u = c.unicode();
        const bool bord = (i == 0 || i == nom.size() - 1) && (u == u' ' || u == u'\t');
        if (u < 0x20 || bord || u == u'%' || u == u'=' || u == u'[' || u == u']' || u == u';' || u == u'#' || u == u'"' ||
            u == u'\\' || u == u'/')
            r += u'%' + QString::number(u, 16).rightJustified(2, u'0').toUpper();
        else
            r += c;
    }
    return r;
}

// A value as the file spells it; a list (unquoted commas) comes back with
// its items joined by ",".
QString DecoderValeur(QStringView texte)
{
    QStringList elements;
    QString courant;
    QString blancs;      // unquoted blanks kept only when something follows
    bool debut = true;   // nothing read yet in the item
    bool guillemets = false;
    auto ajouter = [&](QChar c) {
        if (!debut)
            courant += blancs;
        blancs.clear();
        courant += c;
        debut = false;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'"') {
            if (!guillemets && !debut)
                courant += blancs;
            blancs.clear();
            debut = false;
            guillemets = !guillemets;
            continue;
        }
        if (c == u'\\' && i + 1 < texte.size()) {
            const QChar e = texte[++i];
            switch (e.unicode()) {
            case u'a': ajouter(QChar(7)); break;
            case u'b': ajouter(QChar(8)); break;
            case u'f': ajouter(QChar(12)); break;
            case u'n': ajouter(QChar(10)); break;
            case u'r': ajouter(QChar(13)); break;
            case u't': ajouter(QChar(9)); break;
            case u'v': ajouter(QChar(11)); break;
            case u'x': {
                int v = 0, n = 0;
                while (n < 4 && i + 1 < texte.size() && ValeurHexa(texte[i + 1]) >= 0) {
                    v = v * 16 + ValeurHexa(texte[++i]);
                    ++n;
                }
                ajouter(QChar(char16_t(v)));
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    int v = e.unicode() - u'0', n = 1;
                    while (n < 3 && i + 1 < texte.size() && texte[i + 1] >= u'0' && texte[i + 1] <= u'7') {
                        v = v * 8 + (texte[++i].unicode() - u'0');
                        ++n;
                    }
                    ajouter(QChar(char16_t(v)));
                } else {
                    ajouter(e);
                }
            }
            continue;
        }
        if (guillemets) {
            ajouter(c);
            continue;
        }
        if (c == u',') {
            elements.append(courant);
            courant.clear();
            blancs.clear();
            debut = true;
            continue;
        }
        if (c == u' ' || c == u'\t') {
            if (!debut)
                blancs += c;
            continue;
        }
        ajouter(c);
    }
    elements.append(courant);
    for (QString& e : elements) {
        if (e.startsWith(u"@@"))
            e.remove(0, 1);
        else if (e.startsWith(u"@ByteArray(") && e.endsWith(u')'))
            e = e.mid(11, e.size() - 12);
        else if (e == u"@Invalid()")
            e.clear();
    }
    return elements.join(u',');
}

// Always quoted: commas, blanks at the ends and semicolons stay text.
QString EncoderValeur(const QString& texte)
{
    QString r = QStringLiteral("\"");
    if (texte.startsWith(u'@'))
        r += u'@';
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': r += QStringLiteral("\\\\"); break;
        case u'"': r += QStringLiteral("\\\""); break;
        case u'\n': r += QStringLiteral("\\n"); break;
        case u'\r': r += QStringLiteral("\\r"); break;
        case u'\t': r += QStringLiteral("\\t"); break;
        default:
            if (u < 0x20)
                r += u'\\' + QString::number(u, 8).rightJustified(3, u'0');
            else
                r += c;
        }
    }
    return r + u'"';
}

QList<TLigneIni> Analyser(const QByteArray& contenu)
{
    QByteArray octets = contenu;
    if (octets.startsWith("\xEF\xBB\xBF"))
        octets.remove(0, 3);
    QList<TLigneIni> lignes;
    const QString texte = QString::fromUtf8(octets);
    const QStringList brutes = texte.split(u'\n');
    for (qsizetype n = 0; n < brutes.size(); ++n) {
        QString brute = brutes[n];
        if (brute.endsWith(u'\r'))
            brute.chop(1);
        if (n == brutes.size() - 1 && brute.isEmpty())
            break;
        TLigneIni l;
        l.Texte = brute;
        const QStringView t = QStringView(brute).trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype fin = t.lastIndexOf(u']');
            l.Sorte = TLigneIni::Genre::Section;
            l.Nom = CheminNormalise(DecoderNom(t.mid(1, fin < 0 ? t.size() - 1 : fin - 1)));
            if (l.Nom.compare(u"General", Qt::CaseInsensitive) == 0)
                l.Nom.clear();
        } else if (!t.isEmpty() && !t.startsWith(u';') && !t.startsWith(u'#') && t.contains(u'=')) {
            const qsizetype egal = t.indexOf(u'=');
            l.Sorte = TLigneIni::Genre::Valeur;
            l.Nom = DecoderNom(t.left(egal));
        }
        lignes.append(l);
    }
    return lignes;
}

// Every value of the file: its full path ("section/name") and its text.
QList<QPair<QString, QString>> Valeurs(const QList<TLigneIni>& lignes)
{
    QList<QPair<QString, QString>> r;
    QString section;
    for (const TLigneIni& l : lignes) {
        if (l.Sorte == TLigneIni::Genre::Section) {
            section = l.Nom;
        } else if (l.Sorte == TLigneIni::Genre::Valeur) {
            const QStringView t = QStringView(l.Texte).trimmed();
            const QString cle = CheminNormalise(section.isEmpty() ? l.Nom : section + u'/' + l.Nom);
            r.append({cle, DecoderValeur(t.mid(t.indexOf(u'=') + 1))});
        }
    }
    return r;
}

// The file's bytes; a missing file is an empty one.
int LireFichier(const QString& fichier, QByteArray& contenu)
{
    contenu.clear();
    QFile f(fichier);
    if (!f.exists())
        return 0;
    if (!f.open(QIODevice::ReadOnly))
        return errno != 0 ? errno : EACCES;
    contenu = f.readAll();
    return 0;
}

// Written beside, flushed to the disk, then renamed over the old file, the
// folder flushed last: a crash leaves the old file or the new one, never a
// mixture.
int RemplacerFichier(const QString& fichier, const QByteArray& contenu, mode_t mode)
{
    const QByteArray nom = QFile::encodeName(fichier);
    QByteArray modele = nom + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return errno;
    int erreur = 0;
    if (::fchmod(fd, mode) != 0)
        erreur = errno;
    for (qsizetype ecrit = 0; erreur == 0 && ecrit < contenu.size();) {
        const ssize_t n = ::write(fd, contenu.constData() + ecrit, std::size_t(contenu.size() - ecrit));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            erreur = n < 0 ? errno : EIO;
        else
            ecrit += n;
    }
    if (erreur == 0 && ::fsync(fd) != 0)
        erreur = errno;
    if (::close(fd) != 0 && erreur == 0)
        erreur = errno;
    if (erreur == 0 && ::rename(modele.constData(), nom.constData()) != 0)
        erreur = errno;
    if (erreur != 0) {
        ::unlink(modele.constData());
        return erreur;
    }
    const int dossier = ::open(QFile::encodeName(QFileInfo(fichier).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return 0;
}

// The folder of a hive's file, created when missing (0700 for the user's,
// whose file may hold enciphered passwords).
int PreparerDossier(const QString& dossier, bool prive)
{
    const QFileInfo info(dossier);
    if (info.isDir())
        return 0;
    if (info.exists())
        return ENOTDIR;
    const QString parent = info.absolutePath();
    if (parent != dossier) {
        const int e = PreparerDossier(parent, false);
        if (e != 0)
            return e;
    }
    if (::mkdir(QFile::encodeName(dossier).constData(), prive ? 0700 : 0755) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

} // namespace

int PreparerEcritureRegistre(TRacineRegistre racine)
{
    const QString fichier = FichierRacineRegistre(racine);
    const bool prive = racine == HKEY_CURRENT_USER;
    const QFileInfo info(fichier);
    const QString dossier = info.absolutePath();
    if (const int e = PreparerDossier(dossier, prive))
        return e;
    const QByteArray nom = QFile::encodeName(fichier);
    if (!info.exists()) {
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prive ? 0600 : 0644);
        if (fd < 0 && errno != EEXIST)
            return errno;
        if (fd >= 0)
            ::close(fd);
    } else if (info.isDir()) {
        return EISDIR;
    }
    // The file is replaced by renaming a new one beside it.
    if (::access(nom.constData(), W_OK) != 0 || ::access(QFile::encodeName(dossier).constData(), W_OK) != 0)
        return errno;
    return 0;
}

int EcrireValeurRegistre(TRacineRegistre racine, const QString& cle, const QString& nom, const QString& texte)
{
    if (nom.contains(u'/') || nom.contains(u'\\') || nom.trimmed().isEmpty())
        return EINVAL;
    if (const int e = PreparerEcritureRegistre(racine))
        return e;
    const QString fichier = FichierRacineRegistre(racine);
    QByteArray contenu;
    if (const int e = LireFichier(fichier, contenu))
        return e;
    QList<TLigneIni> lignes = Analyser(contenu);

    const QString chemin = CheminNormalise(cle);
    const QString ligneValeur = EncoderNom(nom) + u'=' + EncoderValeur(texte);
    // The value goes after the last value of the first section of the key
    // (values before any section header for the root).
    qsizetype premiereSection = -1;
    qsizetype insertion = -1;
    qsizetype trouvee = -1;
    bool dansSection = chemin.isEmpty();
    bool dansPremiere = dansSection;
    if (dansSection)
        premiereSection = insertion = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const TLigneIni& l = lignes[i];
        if (l.Sorte == TLigneIni::Genre::Section) {
            dansSection = l.Nom.compare(chemin, Qt::CaseInsensitive) == 0;
            dansPremiere = dansSection && premiereSection < 0;
            if (dansPremiere)
                premiereSection = insertion = i + 1;
            continue;
        }
        if (!dansSection || l.Sorte != TLigneIni::Genre::Valeur)
            continue;
        if (l.Nom.compare(nom, Qt::CaseInsensitive) == 0)
            trouvee = i;
        if (dansPremiere)
            insertion = i + 1;
    }
    TLigneIni nouvelle;
    nouvelle.Sorte = TLigneIni::Genre::Valeur;
    nouvelle.Nom = nom;
    if (trouvee >= 0) {
        // The name keeps the spelling it has in the file.
        const QString& ancienne = lignes[trouvee].Texte;
        nouvelle.Texte = ancienne.left(ancienne.indexOf(u'=')).trimmed() + u'=' + EncoderValeur(texte);
        lignes[trouvee] = nouvelle;
    } else if (premiereSection >= 0) {
        nouvelle.Texte = ligneValeur;
        lignes.insert(insertion, nouvelle);
    } else {
        if (!lignes.isEmpty() && !lignes.last().Texte.trimmed().isEmpty())
            lignes.append(TLigneIni{});
        TLigneIni section;
        section.Sorte = TLigneIni::Genre::Section;
        section.Nom = chemin;
        QStringList noms = chemin.split(u'/');
        for (QString& n : noms)
            n = EncoderNom(n);
        section.Texte = u'[' + noms.join(u'\\') + u']';
        lignes.append(section);
        nouvelle.Texte = ligneValeur;
        lignes.append(nouvelle);
    }
    QString sortie;
    for (const TLigneIni& l : lignes)
        sortie += l.Texte + u'\n';

    struct stat etat {};
    const mode_t mode = ::stat(QFile::encodeName(fichier).constData(), &etat) == 0 ? (etat.st_mode & 07777)
                      : racine == HKEY_CURRENT_USER                                 ? 0600
                                                                                    : 0644;
    return RemplacerFichier(fichier, sortie.toUtf8(), mode);
}

QString FichierRacineRegistre(TRacineRegistre racine)
{
    const QString& defini = FichierDefini(racine);
    if (!defini.isEmpty())
        return defini;
    if (racine == HKEY_LOCAL_MACHINE)
        return QStringLiteral("/etc/xdg/CalvernSystems/Registre.ini");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/CalvernSystems/Registre.ini");
}

void DefinirFichierRacineRegistre(TRacineRegistre racine, const QString& fichier)
{
    FichierDefini(racine) = fichier;
}

bool TRegistry::OpenKeyReadOnly(const QString& ACle)
{
    CloseKey();
    const QString chemin = CheminNormalise(ACle);
    const QString prefixe = chemin.isEmpty() ? QString() : chemin + u'/';
    QByteArray contenu;
    if (LireFichier(FichierRacineRegistre(RootKey), contenu) != 0)
        return false;
    bool existe = chemin.isEmpty();
    QString nomExact = chemin;
    QList<TValeur> valeurs;
    for (const auto& [cle, texte] : Valeurs(Analyser(contenu))) {
        if (!cle.startsWith(prefixe, Qt::CaseInsensitive))
            continue;
        if (!existe)
            nomExact = cle.left(chemin.size());
        existe = true;
        const QString nom = cle.mid(prefixe.size());
        if (nom.contains(u'/'))
            continue;
        // A later line of the same name replaces an earlier one.
        bool remplace = false;
        for (TValeur& v : valeurs)
            if (v.Nom.compare(nom, Qt::CaseInsensitive) == 0) {
                v.Texte = texte;
                remplace = true;
            }
        if (!remplace)
            valeurs.append({nom, texte});
    }
    if (!existe)
        return false;
    FChemin = nomExact;
    FValeurs = valeurs;
    return true;
}
void TRegistry::CloseKey()
{
    FChemin.clear();
    FValeurs.clear();
}

const TRegistry::TValeur* TRegistry::Chercher(const QString& ANom) const
{
    for (const TValeur& valeur : FValeurs)
        if (valeur.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &valeur;
    return nullptr;
}

bool TRegistry::ValueExists(const QString& ANom) const
{
    return Chercher(ANom) != nullptr;
}

QString TRegistry::ReadString(const QString& ANom) const
{
    const TValeur* valeur = Chercher(ANom);
    if (!valeur)
        throw ERegistryException(RS_Registre::SRegGetDataFailed, {ANom});
    return valeur->Texte;
}

Integer TRegistry::ReadInteger(const QString& ANom) const
{
    Integer resultat = 0;
    if (!TryStrToInt(ReadString(ANom), resultat))
        throw ERegistryException(RS_Registre::SInvalidRegType, {ANom});
    return resultat;
}
