#include "fuzz/Support.h"

#include "core/object/Instanciateurs.h"
#include "core/object/MetaInfo.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void InitialiserModule_model();

namespace fuzz {

namespace {
QString gDossierGraines;

// A dictionary entry: the bytes between quotes, escaped as libFuzzer reads
// them.
QByteArray EntreeDictionnaire(const QByteArray& AOctets)
{
    QByteArray texte = "\"";
    for (char c : AOctets) {
        const auto o = static_cast<unsigned char>(c);
        if (o < 0x20 || o >= 0x7F || c == '"' || c == '\\')
            texte += "\\x" + QByteArray::number(o, 16).rightJustified(2, '0');
        else
            texte += c;
    }
    return texte + "\"\n";
}

void EcrireDictionnaireClasses(const QString& AFichier)
{
    QByteArray texte = "# Class names as they stand and as binary-formatter strings\n"
                       "# (fuzz_FormateurBinaire --classes fuzz/dictionnaires/classes.dict).\n";
    for (const QString& nom : ClassesLisibles()) {
        const QByteArray utf8 = nom.toUtf8();
        const qint32 n = qint32(utf8.size());
        QByteArray binaire(reinterpret_cast<const char*>(&n), 4);
        texte += EntreeDictionnaire(utf8) + EntreeDictionnaire(binaire + utf8);
    }
    QFile f(AFichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size())
        Echec("dictionnaire non écrit", AFichier);
}
} // namespace

QStringList ClassesLisibles()
{
    static const char* const candidats[] = {
#define CV_CLASSE_FUZZ(Nom) #Nom,
#include "fuzz/Classes.inc"
#undef CV_CLASSE_FUZZ
    };
    QStringList noms;
    for (const char* candidat : candidats) {
        const Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(candidat));
        if (info && info.Interroger<IInstanciateur>())
            noms << info->GetNom();
    }
    return noms;
}

int Demarrer(int* argc, char*** argv, TEcrivainGraines AEcrire)
{
    InitialiserModule_model();
    if (*argc >= 3 && std::strcmp((*argv)[1], "--graines") == 0) {
        gDossierGraines = QString::fromLocal8Bit((*argv)[2]);
        QDir().mkpath(gDossierGraines);
        AEcrire();
        // The seeds are written; objects made only to write them are not
        // the subject of a leak check.
        std::_Exit(0);
    }
    if (*argc >= 3 && std::strcmp((*argv)[1], "--classes") == 0) {
        EcrireDictionnaireClasses(QString::fromLocal8Bit((*argv)[2]));
        std::_Exit(0);
    }
    return 0;
}

void Graine(const QString& ANom, const QByteArray& AOctets)
{
    QFile f(QDir(gDossierGraines).filePath(ANom));
    if (!f.open(QIODevice::WriteOnly) || f.write(AOctets) != AOctets.size())
        Echec("graine non écrite", f.fileName());
}

void Remplir(TMemoryStream& AFlux, const QByteArray& AOctets)
{
    AFlux.Clear();
    if (!AOctets.isEmpty())
        AFlux.WriteBuffer(AOctets.constData(), AOctets.size());
    AFlux.SetPosition(0);
}

QByteArray Contenu(TCustomMemoryStream& AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux.Memory()), qsizetype(AFlux.Size()));
}

void Echec(const char* AQuoi, const QString& ADetail)
{
    std::fprintf(stderr, "ECHEC : %s %s\n", AQuoi, ADetail.toUtf8().constData());
    std::abort();
}

} // namespace fuzz
