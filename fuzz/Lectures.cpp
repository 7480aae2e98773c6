#include "fuzz/Lectures.h"

#include "core/object/Instanciateurs.h"
#include "core/object/MetaInfo.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Classes.h"

#include <cstring>

namespace fuzz {

namespace {

using TypeEnsembleEnum = TEnsemble<TypeFuzzTrois>;
using TypeEnsembleTroisDix = TEnsembleIntervalle<3, 10>;
using TypeEnsembleComplet = TEnsembleIntervalle<0, 255>;

template <class T>
void LireParType(IFormatter* AFormateur)
{
    T valeur{};
    AFormateur->GetMethodesParametrees()->Lire(valeur);
}

template <class T>
void EcrireParType(IFormatter* AFormateur, const T& AValeur)
{
    AFormateur->GetMethodesParametrees()->Ecrire(AValeur);
}

} // namespace

TypeClasseFormatSerialisation FormatNumero(Byte ANumero)
{
    switch (ANumero % NombreFormats) {
    case 0:
        return TFSTout::Format();
    case 1:
        return TFSSerialisationGeneriqueV1::Format();
    case 2:
        return TFSSerialisationGeneriqueV1SousParametre::Format();
    default:
        return TFSElements::Format();
    }
}

Ref<IInterface> Instance(const QString& ANomClasse)
{
    const Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(ANomClasse);
    const Ref<IInstanciateur> instanciateur = info ? info.Interroger<IInstanciateur>() : Ref<IInstanciateur>();
    return instanciateur ? instanciateur->CreerInstanceInterface() : Ref<IInterface>();
}

void Lire(IFormatter* AFormateur, Byte AOperation, Byte AArgument)
{
    switch (AOperation % NombreOperations) {
    case opBooleen: {
        TBooleenOctet v;
        AFormateur->LireBooleen(v);
        break;
    }
    case opShortInt: {
        ShortInt v;
        AFormateur->LireShortInt(v);
        break;
    }
    case opSmallInt: {
        SmallInt v;
        AFormateur->LireSmallInt(v);
        break;
    }
    case opLongInt: {
        Integer v;
        AFormateur->LireLongInt(v);
        break;
    }
    case opInt64: {
        Int64 v;
        AFormateur->LireInt64(v);
        break;
    }
    case opEntier: {
        Integer v;
        AFormateur->LireEntier(v);
        break;
    }
    case opByte: {
        Byte v;
        AFormateur->LireByte(v);
        break;
    }
    case opWord: {
        Word v;
        AFormateur->LireWord(v);
        break;
    }
    case opLongWord: {
        LongWord v;
        AFormateur->LireLongWord(v);
        break;
    }
    case opCardinal: {
        Cardinal v;
        AFormateur->LireCardinal(v);
        break;
    }
    case opUInt64: {
        UInt64 v;
        AFormateur->LireUInt64(v);
        break;
    }
    case opSingle: {
        float v;
        AFormateur->LireSingle(v);
        break;
    }
    case opDouble: {
        double v;
        AFormateur->LireDouble(v);
        break;
    }
    case opDateTime: {
        TDateTime v;
        AFormateur->LireDateTime(v);
        break;
    }
    case opChar: {
        WideChar v;
        AFormateur->LireChar(v);
        break;
    }
    case opString: {
        QString v;
        AFormateur->LireString(v);
        break;
    }
    case opClasse: {
        TClass v = nullptr;
        AFormateur->LireClasse(v);
        break;
    }
    case opGUID: {
        TGUID v;
        AFormateur->LireGUID(v);
        break;
    }
    case opOctets: {
        Byte tampon[256];
        AFormateur->LireOctets(tampon, AArgument);
        break;
    }
    case opDebutStructure:
        AFormateur->DebutLectureStructure(QStringLiteral("S"));
        break;
    case opFinStructure:
        AFormateur->FinLectureStructure();
        break;
    case opFlux:
        if (const Ref<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur)) {
            TMemoryStream cible;
            binaire->LireFlux(&cible);
        }
        break;
    case opEnum:
        LireParType<TypeFuzzTrois>(AFormateur);
        break;
    case opEnsembleEnum:
        LireParType<TypeEnsembleEnum>(AFormateur);
        break;
    case opEnsembleTroisDix:
        LireParType<TypeEnsembleTroisDix>(AFormateur);
        break;
    case opEnsembleComplet:
        LireParType<TypeEnsembleComplet>(AFormateur);
        break;
    case opTableauEntiers:
        LireParType<TIntegerDynArray>(AFormateur);
        break;
    case opTableauChaines:
        LireParType<TStringDynArray>(AFormateur);
        break;
    case opTableauTableaux:
        LireParType<QList<TIntegerDynArray>>(AFormateur);
        break;
    case opVecteurMots:
        LireParType<std::vector<Word>>(AFormateur);
        break;
    case opOctetsDynamiques:
        LireParType<QByteArray>(AFormateur);
        break;
    case opInterface: {
        // Held as any reader holds it: by its reference only.
        const Ref<IInterface> lu = AFormateur->LireInterface(FormatNumero(AArgument));
        break;
    }
    case opObjet:
        // The object read is its caller's.
        Liberer(AFormateur->LireObjet(FormatNumero(AArgument)));
        break;
    default:
        break;
    }
}

void Ecrire(IFormatter* AFormateur, Byte AOperation, Byte AArgument, const Ref<IInterface>& AObjet)
{
    switch (AOperation % NombreOperations) {
    case opBooleen:
        AFormateur->EcrireBooleen(true);
        break;
    case opShortInt:
        AFormateur->EcrireShortInt(-5);
        break;
    case opSmallInt:
        AFormateur->EcrireSmallInt(-300);
        break;
    case opLongInt:
        AFormateur->EcrireLongInt(70000);
        break;
    case opInt64:
        AFormateur->EcrireInt64(-9000000000LL);
        break;
    case opEntier:
        AFormateur->EcrireEntier(-1);
        break;
    case opByte:
        AFormateur->EcrireByte(200);
        break;
    case opWord:
        AFormateur->EcrireWord(0xBEEF);
        break;
    case opLongWord:
        AFormateur->EcrireLongWord(0xDEADBEEF);
        break;
    case opCardinal:
        AFormateur->EcrireCardinal(4000000000u);
        break;
    case opUInt64:
        AFormateur->EcrireUInt64(0x8000000000000001ull);
        break;
    case opSingle:
        AFormateur->EcrireSingle(1.5f);
        break;
    case opDouble:
        AFormateur->EcrireDouble(-0.1);
        break;
    case opDateTime:
        AFormateur->EcrireDateTime(TDateTime(42795.5));
        break;
    case opChar:
        AFormateur->EcrireChar(WideChar(0xE9));
        break;
    case opString:
        AFormateur->EcrireString(QStringLiteral("Emploi du temps <é> & \"cours\""));
        break;
    case opClasse:
        AFormateur->EcrireClasse(TMemoryStream::Classe());
        break;
    case opGUID:
        AFormateur->EcrireGUID(IFormatter::IID);
        break;
    case opOctets: {
        Byte tampon[256];
        for (int i = 0; i < 256; ++i)
            tampon[i] = Byte(i);
        AFormateur->EcrireOctets(tampon, AArgument);
        break;
    }
    case opDebutStructure:
        AFormateur->DebutEcritureStructure(QStringLiteral("S"));
        break;
    case opFinStructure:
        AFormateur->FinEcritureStructure();
        break;
    case opFlux:
        if (const Ref<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur)) {
            TMemoryStream source;
            source.WriteBuffer("abc", 3);
            binaire->EcrireFlux(&source);
        }
        break;
    case opEnum:
        EcrireParType(AFormateur, TypeFuzzTrois::tfTrois);
        break;
    case opEnsembleEnum:
        EcrireParType(AFormateur, TypeEnsembleEnum{TypeFuzzTrois::tfUn, TypeFuzzTrois::tfTrois});
        break;
    case opEnsembleTroisDix:
        EcrireParType(AFormateur, TypeEnsembleTroisDix{3, 10});
        break;
    case opEnsembleComplet: {
        TypeEnsembleComplet complet;
        complet.Inclure(0).Inclure(255);
        EcrireParType(AFormateur, complet);
        break;
    }
    case opTableauEntiers:
        EcrireParType(AFormateur, TIntegerDynArray{1, 2, 3});
        break;
    case opTableauChaines:
        EcrireParType(AFormateur, TStringDynArray{QStringLiteral("a"), QString()});
        break;
    case opTableauTableaux:
        EcrireParType(AFormateur, QList<TIntegerDynArray>{{7}, {}});
        break;
    case opVecteurMots:
        EcrireParType(AFormateur, std::vector<Word>{1, 0xFFFF});
        break;
    case opOctetsDynamiques:
        EcrireParType(AFormateur, QByteArray("\x01\x02", 2));
        break;
    case opInterface:
    case opObjet:
        AFormateur->EcrireInterface(AObjet.Get(), FormatNumero(AArgument));
        break;
    default:
        break;
    }
}

} // namespace fuzz
