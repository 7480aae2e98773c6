#include "compat/zip/Zip.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

QByteArray Utf8(const QString& ANom)
{
    QString nom = ANom;
    nom.replace(u'\\', u'/');
    return nom.toUtf8();
}

QString NomLibzip(zip* AZip, zip_uint64_t AIndice)
{
    const char* nom = zip_get_name(AZip, AIndice, ZIP_FL_ENC_GUESS);
    return nom ? QString::fromUtf8(nom) : QString();
}

[[noreturn]] void LeverErreurZip(zip* AZip)
{
    const char* texte = AZip ? zip_strerror(AZip) : nullptr;
    throw EZipException(texte ? QString::fromUtf8(texte) : QString(RS_Zip::SArgumentNonValide));
}

[[noreturn]] void LeverErreur(zip_error_t* AErreur)
{
    QString texte = QString::fromUtf8(zip_error_strerror(AErreur));
    zip_error_fini(AErreur);
    throw EZipException(texte);
}

void DateDos(const QDateTime& ADate, zip_uint16_t& AHeure, zip_uint16_t& AJour)
{
    const QDate d = ADate.date();
    const QTime t = ADate.time();
    const int annee = std::clamp(d.year(), 1980, 2107);
    AJour = zip_uint16_t(((annee - 1980) << 9) | (d.month() << 5) | d.day());
    AHeure = zip_uint16_t((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

QByteArray LireToutLeFlux(TStream* AStream, Int64 AMax)
{
    const Int64 taille = AStream->Size();
    if (taille < 0 || taille > AMax)
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    AStream->SetPosition(0);
    AStream->ReadBuffer(octets.data(), taille);
    return octets;
}

// The local-header offsets of an existing zip, read from its central
// directory; an unreadable directory leaves them unknown (-1).
std::vector<Int64> PositionsEntetesLocales(const QString& ANomFichier, Integer ANombre)
{
    std::vector<Int64> positions(std::size_t(std::max(ANombre, 0)), -1);
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadOnly))
        return positions;
    const qint64 taille = f.size();
    const qint64 queue = std::min<qint64>(taille, 65535 + 22);
    f.seek(taille - queue);
    const QByteArray fin = f.read(queue);
    auto u16 = [](const char* p) { return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8; };
    auto u32 = [&](const char* p) { return u16(p) | u16(p + 2) << 16; };
    qsizetype eocd = -1;
    for (qsizetype i = fin.size() - 22; i >= 0; --i)
        if (u32(fin.constData() + i) == 0x06054b50) {
            eocd = i;
            break;
        }
    if (eocd < 0)
        return positions;
    const quint32 tailleRep = u32(fin.constData() + eocd + 12);
    const quint32 debutRep = u32(fin.constData() + eocd + 16);
    if (debutRep == 0xFFFFFFFF || qint64(debutRep) + tailleRep > taille)
        return positions;
    f.seek(debutRep);
    const QByteArray rep = f.read(tailleRep);
    qsizetype p = 0;
    for (Integer i = 0; i < ANombre && p + 46 <= rep.size(); ++i) {
        const char* e = rep.constData() + p;
        if (u32(e) != 0x02014b50)
            break;
        const quint32 position = u32(e + 42);
        positions[std::size_t(i)] = position == 0xFFFFFFFF ? -1 : Int64(position);
        p += 46 + qsizetype(u16(e + 28)) + u16(e + 30) + u16(e + 32);
    }
    return positions;
}

bool EstDrive(const QString& AComposant)
{
    return AComposant.size() >= 2 && AComposant[1] == u':' && AComposant[0].isLetter();
}

// Text against pattern: "*" any run, "?" one character, the rest itself.
bool Correspond(const QString& ATexte, const QString& AMotif)
{
    if (AMotif == u"*" || AMotif == u"*.*")
        return !ATexte.isEmpty();
    const qsizetype nt = ATexte.size(), nm = AMotif.size();
    qsizetype t = 0, m = 0, etoileM = -1, etoileT = 0;
    while (t < nt) {
        if (m < nm && (AMotif[m] == u'?' || AMotif[m] == ATexte[t])) {
            ++t;
            ++m;
        } else if (m < nm && AMotif[m] == u'*') {
            etoileM = m++;
            etoileT = t;
        } else if (etoileM >= 0) {
            m = etoileM + 1;
            t = ++etoileT;
        } else
            return false;
    }
    while (m < nm && AMotif[m] == u'*')
        ++m;
    return m == nm;
}

void SeparerDossierNom(const QString& AChemin, QString& ADossier, QString& ANom)
{
    const qsizetype p = AChemin.lastIndexOf(u'\\');
    ADossier = p < 0 ? QString() : AChemin.left(p);
    ANom = p < 0 ? AChemin : AChemin.mid(p + 1);
}

TLimitesDecompression& LimitesGlobales()
{
    static TLimitesDecompression limites;
    return limites;
}

} // namespace

QString CleNomZip(const QString& ANom)
{
    QString cle = ANom;
    cle.replace(u'\\', u'/');
    return cle.toUpper();
}

bool CorrespondAuMasque(const QString& ANomEntree, const QString& AMasque, bool AEstRepertoire)
{
    QString masque = AMasque;
    masque.replace(u'/', u'\\');
    if (masque.startsWith(u"\\\\")) {
        qsizetype p = 1;
        for (int n = 0; n < 3 && p >= 0; ++n)
            p = masque.indexOf(u'\\', p + 1);
        masque = p < 0 ? QString() : masque.mid(p + 1);
    } else if (EstDrive(masque)) {
        masque = masque.mid(2);
        if (masque.startsWith(u'\\'))
            masque = masque.mid(1);
    }
    QString nom = ANomEntree;
    nom.replace(u'/', u'\\');
    if (AEstRepertoire || nom.endsWith(u'\\'))
        while (nom.endsWith(u'\\'))
            nom.chop(1);
    masque = masque.toUpper();
    nom = nom.toUpper();
    QString dossierMasque, nomMasque, dossierNom, nomNom;
    SeparerDossierNom(masque, dossierMasque, nomMasque);
    SeparerDossierNom(nom, dossierNom, nomNom);
    if (masque.contains(u'\\') && !Correspond(dossierNom, dossierMasque))
        return false;
    return Correspond(nomNom, nomMasque);
}

bool CorrespondAuxMasques(const QString& ANomEntree, const QString& AMasques, bool AEstRepertoire)
{
    const QStringList morceaux = AMasques.split(u';');
    for (const QString& m : morceaux)
        if (CorrespondAuMasque(ANomEntree, m.trimmed(), AEstRepertoire))
            return true;
    return false;
}

// ---------------------------------------------------------------- writer

TCVZipper::TCVZipper() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

TCVZipper::~TCVZipper()
{
    try {
        Fermer();
    } catch (...) {
        Abandonner();
    }
}

void TCVZipper::Abandonner()
{
    if (FZip)
        zip_discard(FZip);
    FZip = nullptr;
    for (zip* z : FSourcesCompressees)
        zip_discard(z);
    FSourcesCompressees.clear();
    FOctetsSourcesCompressees.clear();
    if (FSourceFlux)
        zip_source_free(FSourceFlux);
    FSourceFlux = nullptr;
    FStreamCible = nullptr;
    FNoms.clear();
    FAjoutees.clear();
    FPositionsExistantes.clear();
    FNombreExistants = 0;
}

void TCVZipper::VerifierOuvert() const
{
    if (!FZip)
        throw EZipException(RS_Zip::SFichierDoitEtreOuvertEnEcriture);
}

void TCVZipper::VerifierIndice(Integer AIndice) const
{
    VerifierOuvert();
    if (AIndice < 0 || AIndice >= FNombreExistants + Integer(FAjoutees.size()))
        throw EZipException(RS_Zip::SArgumentNonValide);
}

void TCVZipper::OuvrirFichier(const QString& ANomFichier)
{
    if (ANomFichier.isEmpty())
        throw EZipException(RS_Zip::SNomFichierVide);
    Fermer();
    int erreur = 0;
    zip* z = zip_open(QFile::encodeName(ANomFichier).constData(), ZIP_CREATE, &erreur);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        LeverErreur(&e);
    }
    FZip = z;
    FNombreExistants = Integer(zip_get_num_entries(z, 0));
    // The first entry of a name is the one found.
    for (Integer i = 0; i < FNombreExistants; ++i) {
        const QString cle = CleNomZip(NomLibzip(z, zip_uint64_t(i)));
        if (!FNoms.contains(cle))
            FNoms.insert(cle, i);
    }
    FPositionsExistantes = PositionsEntetesLocales(ANomFichier, FNombreExistants);
}

void TCVZipper::OuvrirFlux(TStream* AStream)
{
    if (!AStream)
        throw EZipException(RS_Zip::SArgumentNonValide);
    Fermer();
    zip_error_t e;
    zip_error_init(&e);
    FSourceFlux = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (!FSourceFlux)
        LeverErreur(&e);
    zip_source_keep(FSourceFlux);
    FZip = zip_open_from_source(FSourceFlux, ZIP_TRUNCATE, &e);
    if (!FZip) {
        zip_source_free(FSourceFlux);
        zip_source_free(FSourceFlux);
        FSourceFlux = nullptr;
        LeverErreur(&e);
    }
    FStreamCible = AStream;
}

void TCVZipper::Fermer()
{
    if (!FZip)
        return;
    if (zip_close(FZip) != 0) {
        const QString texte = QString::fromUtf8(zip_strerror(FZip));
        Abandonner();
        throw EZipException(texte);
    }
    FZip = nullptr;
    if (FSourceFlux && FStreamCible) {
        // The memory zip now holds the archive: copy it to the caller's stream.
        TStream* cible = FStreamCible;
        zip_source* source = FSourceFlux;
        FStreamCible = nullptr;
        FSourceFlux = nullptr;
        if (zip_source_open(source) == 0) {
            char bloc[65536];
            zip_int64_t lu;
            while ((lu = zip_source_read(source, bloc, sizeof bloc)) > 0)
                cible->WriteBuffer(bloc, lu);
            zip_source_close(source);
        }
        zip_source_free(source);
    }
    Abandonner();
}

bool TCVZipper::AjouterSource(const QString& ANom, zip_source* ASource, TEntreeAjoutee AEntree, bool AAvecDate)
{
    const QString cle = CleNomZip(ANom);
    if (FNoms.contains(cle)) {
        zip_source_free(ASource);
        return false;
    }
    const zip_int64_t indice = zip_file_add(FZip, Utf8(ANom).constData(), ASource, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(ASource);
        LeverErreurZip(FZip);
    }
    // Level 6, zlib's own default: libzip's default is the slowest level.
    zip_set_file_compression(FZip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 6);
    if (AAvecDate) {
        zip_uint16_t heure, jour;
        DateDos(QDateTime::currentDateTime(), heure, jour);
        zip_file_set_dostime(FZip, zip_uint64_t(indice), heure, jour, 0);
    }
    FNoms.insert(cle, Integer(indice));
    FAjoutees.push_back(std::move(AEntree));
    return true;
}

// The first entry of a name stays: a later one is left out.
bool TCVZipper::FluxAAjouter(const QString& ANom, TStream* AStream) const
{
    VerifierOuvert();
    if (ANom.isEmpty())
        throw EZipException(RS_Zip::SNomFichierVide);
    if (!AStream)
        throw EZipException(RS_Zip::SArgumentNonValide);
    return !FNoms.contains(CleNomZip(ANom));
}

void TCVZipper::AjouterFlux(const QString& ANom, TStream* AStream)
{
    if (!FluxAAjouter(ANom, AStream))
        return;
    TEntreeAjoutee entree;
    entree.Donnees = LireToutLeFlux(AStream, std::numeric_limits<qsizetype>::max() / 2);
    entree.Crc = Cardinal(crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(entree.Donnees.constData()),
                                  std::size_t(entree.Donnees.size())));
    entree.CrcConnu = true;
    // The bytes live in the deque's element, which does not move.
    zip_error_t e;
    zip_error_init(&e);
    const QByteArray donnees = entree.Donnees; // shares the buffer
    zip_source* source = zip_source_buffer_create(donnees.constData(), zip_uint64_t(donnees.size()), 0, &e);
    if (!source)
        LeverErreur(&e);
    AjouterSource(ANom, source, std::move(entree), true);
}

void TCVZipper::AjouterFichierDisque(const QString& ANomFichierDisque, const QString& ANomArchive)
{
    VerifierOuvert();
    if (ANomFichierDisque.isEmpty())
        throw EZipException(RS_Zip::SNomFichierVide);
    const QString nom = ANomArchive.isEmpty() ? QFileInfo(ANomFichierDisque).fileName() : ANomArchive;
    if (FNoms.contains(CleNomZip(nom)))
        return;
    zip_error_t e;
    zip_error_init(&e);
    zip_source* source = zip_source_file_create(QFile::encodeName(ANomFichierDisque).constData(), 0, -1, &e);
    if (!source)
        LeverErreur(&e);
    TEntreeAjoutee entree;
    entree.FichierDisque = ANomFichierDisque;
    AjouterSource(nom, source, std::move(entree), false);
}

TStream* TCVZipper::RecupererFluxCompresse(Integer AIndice)
{
    VerifierIndice(AIndice);
    if (AIndice >= FNombreExistants)
        throw EZipException(RS_Zip::SArgumentNonValide); // not written yet
    // The exchanged form is a zip of that one entry, copied without inflating.
    zip_error_t e;
    zip_error_init(&e);
    zip_source* memoire = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (!memoire)
        LeverErreur(&e);
    zip_source_keep(memoire);
    zip* z = zip_open_from_source(memoire, ZIP_TRUNCATE, &e);
    if (!z) {
        zip_source_free(memoire);
        zip_source_free(memoire);
        LeverErreur(&e);
    }
    zip_source* copie = zip_source_zip(z, FZip, zip_uint64_t(AIndice), ZIP_FL_COMPRESSED, 0, -1);
    if (!copie || zip_file_add(z, "x", copie, 0) < 0) {
        const QString texte = QString::fromUtf8(zip_strerror(z));
        if (copie)
            zip_source_free(copie);
        zip_discard(z);
        zip_source_free(memoire);
        throw EZipException(texte);
    }
    if (zip_close(z) != 0) {
        const QString texte = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        zip_source_free(memoire);
        throw EZipException(texte);
    }
    auto* flux = Nouveau<TMemoryStream>();
    if (zip_source_open(memoire) == 0) {
        char bloc[65536];
        zip_int64_t lu;
        while ((lu = zip_source_read(memoire, bloc, sizeof bloc)) > 0)
            flux->WriteBuffer(bloc, lu);
        zip_source_close(memoire);
    }
    zip_source_free(memoire);
    flux->SetPosition(0);
    return flux;
}

void TCVZipper::AjouterFluxCompresse(const QString& ANom, TStream* AStream)
{
    if (!FluxAAjouter(ANom, AStream))
        return;
    FOctetsSourcesCompressees.push_back(LireToutLeFlux(AStream, std::numeric_limits<qsizetype>::max() / 2));
    const QByteArray& octets = FOctetsSourcesCompressees.back();
    zip_error_t e;
    zip_error_init(&e);
    zip_source* tampon = zip_source_buffer_create(octets.constData(), zip_uint64_t(octets.size()), 0, &e);
    if (!tampon)
        LeverErreur(&e);
    zip* source = zip_open_from_source(tampon, ZIP_RDONLY, &e);
    if (!source) {
        zip_source_free(tampon);
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    }
    FSourcesCompressees.push_back(source);
    if (zip_get_num_entries(source, 0) != 1)
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(source, 0, 0, &st);
    zip_source* copie = zip_source_zip(FZip, source, 0, ZIP_FL_COMPRESSED, 0, -1);
    if (!copie)
        LeverErreurZip(FZip);
    TEntreeAjoutee entree;
    if (st.valid & ZIP_STAT_CRC) {
        entree.Crc = st.crc;
        entree.CrcConnu = true;
    }
    AjouterSource(ANom, copie, std::move(entree), false);
}

Integer TCVZipper::NombreFichiers()
{
    return FZip ? FNombreExistants + Integer(FAjoutees.size()) : 0;
}

Integer TCVZipper::IndiceFichier(const QString& ANom)
{
    return FNoms.value(CleNomZip(ANom), -1);
}

Cardinal TCVZipper::CRC32Fichier(Integer AIndice)
{
    VerifierIndice(AIndice);
    if (AIndice >= FNombreExistants) {
        TEntreeAjoutee& entree = FAjoutees[std::size_t(AIndice - FNombreExistants)];
        if (!entree.CrcConnu) {
            QFile f(entree.FichierDisque);
            if (!f.open(QIODevice::ReadOnly))
                throw EZipException(RS_Zip::SArgumentNonValide);
            uLong crc = crc32(0, nullptr, 0);
            while (!f.atEnd()) {
                const QByteArray bloc = f.read(65536);
                crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bloc.constData()), std::size_t(bloc.size()));
            }
            entree.Crc = Cardinal(crc);
            entree.CrcConnu = true;
        }
        return entree.Crc;
    }
    zip_stat_t st;
    if (zip_stat_index(FZip, zip_uint64_t(AIndice), 0, &st) != 0 || !(st.valid & ZIP_STAT_CRC))
        LeverErreurZip(FZip);
    return st.crc;
}

Int64 TCVZipper::PositionEnteteLocale(Integer AIndice)
{
    VerifierIndice(AIndice);
    if (AIndice < Integer(FPositionsExistantes.size()))
        return FPositionsExistantes[std::size_t(AIndice)];
    return -1;
}

void TCVZipper::ChangerDateDerniereModification(Integer AIndice, TDateTime ADate)
{
    VerifierIndice(AIndice);
    zip_uint16_t heure, jour;
    DateDos(ADate.ToQDateTime(), heure, jour);
    if (zip_file_set_dostime(FZip, zip_uint64_t(AIndice), heure, jour, 0) != 0)
        LeverErreurZip(FZip);
}

// ---------------------------------------------------------------- reader

TCVUnZipper::TCVUnZipper() : TObjetInterfacable(TLiberation::ALaDerniereReference), FLimites(LimitesGlobales()) {}

TCVUnZipper::~TCVUnZipper()
{
    LibererZip();
}

TLimitesDecompression TCVUnZipper::LimitesParDefaut()
{
    return LimitesGlobales();
}

void TCVUnZipper::SetLimitesParDefaut(const TLimitesDecompression& ALimites)
{
    LimitesGlobales() = ALimites;
}

void TCVUnZipper::LibererZip()
{
    if (FZip)
        zip_discard(FZip);
    FZip = nullptr;
    FOctetsFlux.clear();
    FSurFlux = false;
    FNomsEntrees.clear();
    FNoms.clear();
    FSelection.clear();
}

void TCVUnZipper::Ouvrir(zip* AZip)
{
    FZip = AZip;
    FTotalDecompresse = 0;
    const zip_int64_t nombre = zip_get_num_entries(AZip, 0);
    if (nombre < 0 || nombre > FLimites.NombreMaxEntrees) {
        LibererZip();
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    }
    for (zip_int64_t i = 0; i < nombre; ++i) {
        QString nom = NomLibzip(AZip, zip_uint64_t(i));
        nom.replace(u'/', u'\\');
        FNomsEntrees.append(nom);
        const QString cle = CleNomZip(nom);
        if (!FNoms.contains(cle))
            FNoms.insert(cle, Integer(i));
    }
}

void TCVUnZipper::OuvrirFichier(const QString& ANomFichier)
{
    if (ANomFichier.isEmpty())
        throw EZipException(RS_Zip::SNomFichierVide);
    LibererZip();
    int erreur = 0;
    zip* z = zip_open(QFile::encodeName(ANomFichier).constData(), ZIP_RDONLY, &erreur);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        LeverErreur(&e);
    }
    Ouvrir(z);
}

void TCVUnZipper::OuvrirFlux(TStream* AStream)
{
    if (!AStream)
        throw EZipException(RS_Zip::SArgumentNonValide);
    LibererZip();
    FOctetsFlux = LireToutLeFlux(AStream, std::min<Int64>(FLimites.TailleMaxArchive, std::numeric_limits<qsizetype>::max() / 2));
    zip_error_t e;
    zip_error_init(&e);
    zip_source* source = zip_source_buffer_create(FOctetsFlux.constData(), zip_uint64_t(FOctetsFlux.size()), 0, &e);
    if (!source)
        LeverErreur(&e);
    zip* z = zip_open_from_source(source, ZIP_RDONLY, &e);
    if (!z) {
        zip_source_free(source);
        FOctetsFlux.clear();
        LeverErreur(&e);
    }
    Ouvrir(z);
    FSurFlux = true;
}

void TCVUnZipper::Fermer()
{
    if (!FSurFlux)
        LibererZip();
}

void TCVUnZipper::VerifierOuvert() const
{
    if (!FZip)
        throw EZipException(RS_Zip::SFichierDoitEtreOuvertEnLecture);
}

void TCVUnZipper::VerifierIndice(Integer AIndice) const
{
    VerifierOuvert();
    if (AIndice < 0 || AIndice >= FNomsEntrees.size())
        throw EZipException(RS_Zip::SArgumentNonValide);
}

Integer TCVUnZipper::IndiceObligatoire(const QString& ANom)
{
    VerifierOuvert();
    const Integer i = FNoms.value(CleNomZip(ANom), -1);
    if (i < 0)
        throw EZipException(RS_Zip::SArgumentNonValide);
    return i;
}

Integer TCVUnZipper::NombreFichiers()
{
    return Integer(FNomsEntrees.size());
}

QString TCVUnZipper::NomFichier(Integer AIndice)
{
    VerifierIndice(AIndice);
    return FNomsEntrees[AIndice];
}

bool TCVUnZipper::EstRepertoire(Integer AIndice)
{
    VerifierIndice(AIndice);
    return FNomsEntrees[AIndice].endsWith(u'\\');
}

template <class F>
void TCVUnZipper::Lire(Integer AIndice, F&& AEcrire)
{
    VerifierIndice(AIndice);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(FZip, zip_uint64_t(AIndice), 0, &st) != 0)
        LeverErreurZip(FZip);
    zip_file_t* f = zip_fopen_index(FZip, zip_uint64_t(AIndice), 0);
    if (!f)
        LeverErreurZip(FZip);
    struct Fermeture
    {
        zip_file_t* f;
        ~Fermeture() { zip_fclose(f); }
    } fermeture{f};
    const Int64 annonce = (st.valid & ZIP_STAT_SIZE) ? Int64(st.size) : -1;
    Int64 lus = 0;
    std::vector<char> bloc(65536);
    Integer dernierPourcentage = -1;
    for (;;) {
        const zip_int64_t n = zip_fread(f, bloc.data(), bloc.size());
        if (n < 0)
            throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
        if (n == 0)
            break;
        lus += n;
        FTotalDecompresse += n;
        // Counted here, from what inflates, whatever the headers announce.
        if (lus > FLimites.TailleMaxEntree || FTotalDecompresse > FLimites.TailleMaxArchive || (annonce >= 0 && lus > annonce))
            throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
        AEcrire(bloc.data(), Int64(n));
        if (FSurProgression) {
            const Integer pourcentage = annonce <= 0 ? 0 : lus < annonce ? Integer(lus * 100 / annonce) : 100;
            if (pourcentage != dernierPourcentage)
                FSurProgression(pourcentage);
            dernierPourcentage = pourcentage;
        }
    }
    if (annonce >= 0 && lus != annonce)
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
}

void TCVUnZipper::LireFichierDansFlux(const QString& ANom, TStream* AStream)
{
    LireIndiceDansFlux(IndiceObligatoire(ANom), AStream);
}

void TCVUnZipper::LireIndiceDansFlux(Integer AIndice, TStream* AStream)
{
    if (!AStream)
        throw EZipException(RS_Zip::SArgumentNonValide);
    Lire(AIndice, [&](const char* AOctets, Int64 ANombre) { AStream->WriteBuffer(AOctets, ANombre); });
}

namespace {

// The relative path of an entry as components, or nothing when it would
// leave its folder (an absolute path, a drive, a share, "..").
bool ComposantsSurs(const QString& ANomRelatif, QStringList& AComposants)
{
    QString nom = ANomRelatif;
    nom.replace(u'\\', u'/');
    if (nom.startsWith(u'/'))
        return false;
    AComposants.clear();
    const QStringList morceaux = nom.split(u'/');
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        const QString& c = morceaux[i];
        if (c.isEmpty() || c == u".")
            continue;
        if (c == u".." || (i == 0 && EstDrive(c)) || c.contains(QChar(0)))
            return false;
        AComposants.append(c);
    }
    return !AComposants.isEmpty();
}

bool EstLien(const QByteArray& AChemin)
{
    struct stat s;
    return ::lstat(AChemin.constData(), &s) == 0 && S_ISLNK(s.st_mode);
}

// Creates the folders of AComposants below ABase one by one, refusing any
// that is a symbolic link, so that nothing lands outside ABase.
QString CreerDossiersSurs(const QString& ABase, const QStringList& AComposants)
{
    QString chemin = ABase;
    for (const QString& c : AComposants) {
        chemin = chemin.endsWith(u'/') ? chemin + c : chemin + u'/' + c;
        const QByteArray natif = QFile::encodeName(chemin);
        if (EstLien(natif))
            throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
        struct stat s;
        if (::stat(natif.constData(), &s) == 0) {
            if (!S_ISDIR(s.st_mode))
                throw EZipException(RS_Zip::SArgumentNonValide);
            continue;
        }
        if (::mkdir(natif.constData(), 0777) != 0 && errno != EEXIST)
            RaiseLastOSError();
    }
    return chemin;
}

} // namespace

QString CheminSousDossier(const QString& ADossier, const QString& ANomRelatif)
{
    QStringList composants;
    if (!ComposantsSurs(ANomRelatif, composants))
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    QString chemin = ADossier;
    for (const QString& c : composants) {
        chemin = chemin.endsWith(u'/') ? chemin + c : chemin + u'/' + c;
        if (EstLien(QFile::encodeName(chemin)))
            throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    }
    if (ANomRelatif.endsWith(u'\\') || ANomRelatif.endsWith(u'/'))
        chemin += u'/';
    return chemin;
}

void TCVUnZipper::ExtraireVers(Integer AIndice, const QString& ANomRelatif, bool AAvecSousDossiers)
{
    VerifierIndice(AIndice);
    QStringList composants;
    if (!ComposantsSurs(ANomRelatif, composants))
        throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
    const bool repertoire = ANomRelatif.endsWith(u'\\') || ANomRelatif.endsWith(u'/');
    if (repertoire) {
        if (AAvecSousDossiers)
            CreerDossiersSurs(FRepertoireBase, composants);
        return;
    }
    if (!AAvecSousDossiers)
        composants = QStringList{composants.last()};
    const QString nomFichier = composants.takeLast();
    QString dossier = FRepertoireBase;
    if (dossier.isEmpty())
        dossier = QStringLiteral(".");
    if (!QFileInfo(dossier).isDir() && !QDir().mkpath(dossier))
        throw EFCreateError(RS_Classes::SFCreateErrorEx, {dossier, QString()});
    dossier = CreerDossiersSurs(dossier, composants);
    const QString cible = dossier + u'/' + nomFichier;
    const QByteArray natif = QFile::encodeName(cible);
    const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ELOOP)
            throw EZipContenuRefuse(RS_Zip::SContenuCorrompu);
        throw EFCreateError(RS_Classes::SFCreateErrorEx, {cible, QString::fromLocal8Bit(std::strerror(errno))});
    }
    THandleStream flux(fd);
    try {
        Lire(AIndice, [&](const char* AOctets, Int64 ANombre) { flux.WriteBuffer(AOctets, ANombre); });
    } catch (...) {
        // A refused or broken entry leaves no half-written file behind.
        ::close(fd);
        ::unlink(natif.constData());
        throw;
    }
    zip_stat_t st;
    if (zip_stat_index(FZip, zip_uint64_t(AIndice), 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
        struct timespec temps[2];
        temps[0].tv_sec = temps[1].tv_sec = st.mtime;
        temps[0].tv_nsec = temps[1].tv_nsec = 0;
        ::futimens(fd, temps);
    }
    ::close(fd);
}

void TCVUnZipper::ExtraireIndiceSous(Integer AIndice, const QString& ANomRelatif)
{
    ExtraireVers(AIndice, ANomRelatif, (FOptions & OPTION_UNZIP_SOUS_DOSSIERS) != 0);
}

void TCVUnZipper::ExtraireIndice(Integer AIndice)
{
    VerifierIndice(AIndice);
    ExtraireVers(AIndice, FNomsEntrees[AIndice], (FOptions & OPTION_UNZIP_SOUS_DOSSIERS) != 0);
}

void TCVUnZipper::ExtraireFichier(const QString& ANom)
{
    ExtraireIndice(IndiceObligatoire(ANom));
}

void TCVUnZipper::ExtraireTout()
{
    VerifierOuvert();
    for (Integer i = 0; i < FNomsEntrees.size(); ++i)
        ExtraireIndice(i);
}

void TCVUnZipper::ExtraireSelonMasques(const QString& AMasques)
{
    VerifierOuvert();
    for (Integer i = 0; i < FNomsEntrees.size(); ++i) {
        const bool repertoire = EstRepertoire(i);
        if (repertoire && !(FOptions & OPTION_UNZIP_REPERTOIRES))
            continue;
        if (CorrespondAuxMasques(FNomsEntrees[i], AMasques, repertoire))
            ExtraireIndice(i);
    }
}

void TCVUnZipper::SelectionnerSelonMasque(const QString& AMasque, bool AUnique)
{
    VerifierOuvert();
    for (Integer i = 0; i < FNomsEntrees.size(); ++i) {
        const bool repertoire = FNomsEntrees[i].endsWith(u'\\');
        if (AUnique ? CorrespondAuMasque(FNomsEntrees[i], AMasque, repertoire)
                    : CorrespondAuxMasques(FNomsEntrees[i], AMasque, repertoire))
            FSelection.append(i);
    }
}
